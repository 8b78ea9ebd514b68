#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

// Every table of cases names its rows with CaseName(), the fourth argument
// of INSTANTIATE_TEST_SUITE_P, so that a case keeps its name from run to
// run (ctest's --rerun-failed and a CI history go by it) and the name says
// which case it is. A row type either has a `name` field or comes with a
// function `std::string caseName(const Row&)` next to it, found by
// argument-dependent lookup; either way the same name heads a failure.

// A test name may hold letters, digits and underscores only.
inline std::string testName(std::string_view text)
{
    std::string name;
    for (char ch : text) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        name += ok ? ch : '_';
    }
    return name;
}

// A number in a name: "minus3" for -3.
inline std::string numberName(long long value)
{
    return value < 0 ? "minus" + std::to_string(-value) : std::to_string(value);
}

template<class Row>
std::string caseNameOf(const Row& row)
{
    if constexpr (requires { row.name; })
        return testName(row.name);
    else
        return testName(caseName(row));
}

struct CaseName {
    template<class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return caseNameOf(info.param);
    }
};

// GoogleTest looks for a printer in the namespace of the printed type; these
// rows live either in the global namespace or in a file's unnamed one, which
// gets the same printer below, so that no row is printed as raw bytes.
template<class Row>
    requires requires(const Row& row) { row.name; } || requires(const Row& row) { caseName(row); }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << caseNameOf(row);
}

namespace {
using ::PrintTo;
} // namespace
