// Runs the blocks of one page in order and says which failed.
#pragma once

#include <exception>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

namespace underspan_docs {

class PageRun {
public:
    explicit PageRun(std::string page) : m_page(std::move(page)) {}

    /// Runs the block whose code starts on `line` of the page. With `checked`, what it prints
    /// must be `expected`. Nothing may escape it.
    void Block(int line, bool checked, const char* expected, const std::function<void()>& run) {
        std::ostringstream printed;
        std::streambuf* const screen = std::cout.rdbuf();
        if (checked) std::cout.rdbuf(printed.rdbuf());
        std::string failure;
        try {
            run();
        } catch (const std::exception& error) {
            failure = std::string("threw: ") + error.what();
        }
        std::cout.rdbuf(screen);
        if (failure.empty() && checked && printed.str() != expected) {
            failure = "printed\n" + printed.str() + "instead of\n" + expected;
        }
        std::cout << m_page << ':' << line << ": " << (failure.empty() ? "ok" : failure) << '\n';
        if (!failure.empty()) m_failed = true;
    }

    /// 0 when every block ran as its page says.
    int Result() const { return m_failed ? 1 : 0; }

private:
    std::string m_page;
    bool m_failed = false;
};

}  // namespace underspan_docs
