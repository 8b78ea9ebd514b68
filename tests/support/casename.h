#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Names each row of a test table after its `name` field, so a failure says
// which row it was.
struct CaseName {
    template<class Param>
    std::string operator()(const testing::TestParamInfo<Param>& row) const
    {
        return row.param.name;
    }
};

// The test tables live in each file's unnamed namespace, which this one
// joins, so GoogleTest finds this printer instead of dumping raw bytes.
namespace {

template<class Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace
