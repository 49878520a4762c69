#pragma once
// Table-driven tests name each case by its `name` member: in the
// test's name, and wherever GoogleTest prints the case. A test file takes
// PrintTo into the namespace of its cases with `using test_cases::PrintTo;`.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace test_cases {

template <class Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace test_cases
