// Turns the C++ blocks of a Markdown page into one source file, so that the page's host code is
// compiled as it stands and run in the page's order.
//
// A block that holds `int main(` is a program: `--program K` writes the K-th of them, counted
// from 0, as it stands, to be built on its own and run. A block after the comment
// `<!-- at namespace scope -->` is declarations, compiled at namespace scope for the programs and
// tests that use them. A block after a comment that starts `<!-- compiled, not run` is compiled
// but not run (it needs a screen). Any other block is statements, run as the body of a function.
// Includes are taken to the top. A `text` block right after a block of statements, with only
// blank lines between, is what that block prints, and the run is checked against it. Other
// blocks of `sh` and `text` are skipped; a block of any other kind is refused, so that no host
// code goes unbuilt.
//
// Usage: extract_blocks PAGE.md OUTPUT.cpp [--program K]

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Kind { Statements, Program, Declarations, CompiledOnly };

struct Block {
    Kind kind = Kind::Statements;
    int firstLine = 0;  // of the code, counted from 1
    std::vector<std::string> code;
    bool hasOutput = false;
    std::vector<std::string> output;
};

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsInclude(const std::string& line) { return StartsWith(Trimmed(line), "#include"); }

/// A C++ string literal that holds `text`.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::vector<Block> ReadBlocks(const std::vector<std::string>& lines) {
    std::vector<Block> blocks;
    std::string lastNonBlank;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trimmed(lines[i]);
        if (line == "```cpp") {
            Block block;
            if (lastNonBlank == "<!-- at namespace scope -->") block.kind = Kind::Declarations;
            if (StartsWith(lastNonBlank, "<!-- compiled, not run")) block.kind = Kind::CompiledOnly;
            block.firstLine = static_cast<int>(i) + 2;
            for (++i; i < lines.size() && Trimmed(lines[i]) != "```"; ++i) {
                block.code.push_back(lines[i]);
                if (lines[i].find("int main(") != std::string::npos) block.kind = Kind::Program;
            }
            std::size_t next = i + 1;
            while (next < lines.size() && Trimmed(lines[next]).empty()) ++next;
            if (next < lines.size() && Trimmed(lines[next]) == "```text") {
                block.hasOutput = true;
                for (i = next + 1; i < lines.size() && Trimmed(lines[i]) != "```"; ++i) {
                    block.output.push_back(lines[i]);
                }
            }
            if (block.hasOutput && block.kind != Kind::Statements) {
                throw std::runtime_error("line " + std::to_string(block.firstLine) +
                                         ": an output that no run of the page checks");
            }
            blocks.push_back(block);
            lastNonBlank.clear();
        } else if (line == "```sh" || line == "```text") {
            while (i + 1 < lines.size() && Trimmed(lines[i + 1]) != "```") ++i;
            ++i;
        } else if (StartsWith(line, "```")) {
            // Host code in a block of another kind would go unbuilt.
            throw std::runtime_error("line " + std::to_string(i + 1) + ": a block of unknown kind");
        } else if (!line.empty()) {
            lastNonBlank = line;
        }
    }
    return blocks;
}

void WriteSource(const std::string& page, const std::vector<Block>& blocks, std::ostream& out) {
    out << "// Made from " << page << " by extract_blocks: edit the page, not this file.\n";
    out << "#include <underspan/underspan.h>\n";
    for (const Block& block : blocks) {
        if (block.kind == Kind::Program) continue;
        for (const std::string& line : block.code) {
            if (IsInclude(line)) out << line << '\n';
        }
    }
    out << "#include \"page_runner.h\"\n\n";

    for (std::size_t n = 0; n < blocks.size(); ++n) {
        const Block& block = blocks[n];
        if (block.kind == Kind::Program) continue;
        if (block.kind != Kind::Declarations) out << "namespace page_block_" << n << " {\n";
        if (block.kind == Kind::Statements) out << "void Run() {\n";
        // Never called, and so never emitted: it is compiled, but needs nothing at link time.
        if (block.kind == Kind::CompiledOnly) out << "inline void Run() {\n";
        out << "#line " << block.firstLine << ' ' << Quoted(page) << '\n';
        // An include went to the top; an empty line keeps the lines in step with the page.
        for (const std::string& line : block.code) out << (IsInclude(line) ? "" : line) << '\n';
        if (block.kind == Kind::Statements || block.kind == Kind::CompiledOnly) out << "}\n";
        if (block.kind != Kind::Declarations) out << "}  // namespace page_block_" << n << '\n';
        out << '\n';
    }

    out << "int RunPage() {\n    underspan_docs::PageRun run(" << Quoted(page) << ");\n";
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        const Block& block = blocks[n];
        if (block.kind != Kind::Statements) continue;
        std::string expected;
        for (const std::string& line : block.output) expected += line + "\n";
        out << "    run.Block(" << block.firstLine << ", " << (block.hasOutput ? "true" : "false")
            << ", " << Quoted("") << ' ';
        // Split into one literal a line, which keeps the generated file readable.
        std::istringstream lines(expected);
        for (std::string line; std::getline(lines, line);)
            out << "\n        " << Quoted(line + "\n");
        out << ", [] { page_block_" << n << "::Run(); });\n";
    }
    out << "    return run.Result();\n}\n";
}

/// The `index`-th program of the page as it stands, its includes in place. False when the page
/// has fewer programs.
bool WriteProgram(const std::string& page, const std::vector<Block>& blocks, long index,
                  std::ostream& out) {
    for (const Block& block : blocks) {
        if (block.kind != Kind::Program || index-- != 0) continue;
        out << "#line " << block.firstLine << ' ' << Quoted(page) << '\n';
        for (const std::string& line : block.code) out << line << '\n';
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool program = argc == 5 && std::string(argv[3]) == "--program";
    if (argc != 3 && !program) {
        std::cerr << "usage: extract_blocks PAGE.md OUTPUT.cpp [--program K]\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "extract_blocks: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::ostringstream source;
    std::vector<Block> blocks;
    try {
        blocks = ReadBlocks(lines);
    } catch (const std::runtime_error& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    if (!program) {
        WriteSource(argv[1], blocks, source);
    } else if (!WriteProgram(argv[1], blocks, std::stol(argv[4]), source)) {
        std::cerr << "extract_blocks: " << argv[1] << " has no program " << argv[4] << '\n';
        return 1;
    }
    std::ofstream out(argv[2]);
    out << source.str();
    return out ? 0 : 1;
}
