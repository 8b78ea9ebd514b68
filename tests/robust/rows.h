#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Table rows print as their name, so that ctest and failures say which row
// it was instead of dumping its bytes. The tables live in each file's
// unnamed namespace, which this one joins, so GoogleTest finds the printer.
namespace {

template<class Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

template<class Row>
std::string rowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

} // namespace
