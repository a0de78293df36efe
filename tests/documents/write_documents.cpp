// Writes the stored documents that the document tests load: run it on Linux after a change to an
// archive layout, and commit what it writes. Usage: write_documents FOLDER
#include <fstream>
#include <iostream>
#include <string>

#include "documents.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_documents FOLDER\n";
        return 2;
    }
    for (const std::string_view name : underspan::test::kDocumentNames) {
        const underspan::test::Bytes bytes = underspan::test::BuildDocument(name);
        std::ofstream file(std::string(argv[1]) + "/" + std::string(name) + ".bin",
                           std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
