#pragma once
// Table-driven checks of documents: golden round trips, read errors and text forms.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/document_errors.h"
#include "model/json_io.h"

namespace vornakit::model::testing {

// `in` reads to a value whose compact JSON is `out` and whose text form is `text`; `out` reads back to an
// equal value with the same hash.
struct Golden {
  std::string_view in;
  std::string_view out;
  std::string_view text;
};

template <Document T>
void expectGolden(const Golden& c) {
  SCOPED_TRACE(std::string(c.in));
  try {
    const T value = readJsonText<T>(c.in);
    EXPECT_EQ(toJsonText(value), c.out);
    EXPECT_EQ(toJson(value).dump(), c.out);
    EXPECT_EQ(toString(value), c.text);
    const T again = readJsonText<T>(c.out);
    EXPECT_TRUE(again == value);
    EXPECT_EQ(hashValue(again), hashValue(value));
  } catch (const std::exception& e) {
    ADD_FAILURE() << "unexpected error: " << e.what();
  }
}

enum class ErrorKind { typeMismatch, enumValue, unionKind };

// `in` fails to read with an error of `kind`; `message`, when given, is its exact text; `unionName` the
// union a kind error names.
struct ReadFailure {
  std::string_view in;
  ErrorKind kind;
  std::string_view message = {};
  std::string_view unionName = {};
};

template <Document T>
void expectReadFailure(const ReadFailure& c) {
  SCOPED_TRACE(std::string(c.in));
  try {
    const T value = readJsonText<T>(c.in);
    ADD_FAILURE() << "read without error: " << toString(value);
  } catch (const UnionKindError& e) {
    EXPECT_EQ(c.kind, ErrorKind::unionKind) << e.what();
    EXPECT_EQ(e.key(), "kind");
    if (!c.unionName.empty()) {
      EXPECT_EQ(e.unionName(), c.unionName);
    }
    if (!c.message.empty()) {
      EXPECT_EQ(e.what(), c.message);
    }
  } catch (const EnumValueError& e) {
    EXPECT_EQ(c.kind, ErrorKind::enumValue) << e.what();
    if (!c.message.empty()) {
      EXPECT_EQ(e.what(), c.message);
    }
  } catch (const TypeMismatchError& e) {
    EXPECT_EQ(c.kind, ErrorKind::typeMismatch) << e.what();
    if (!c.message.empty()) {
      EXPECT_EQ(e.what(), c.message);
    }
  } catch (const std::exception& e) {
    ADD_FAILURE() << "unexpected error type: " << e.what();
  }
}

}  // namespace vornakit::model::testing
