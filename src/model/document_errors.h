#pragma once
// Errors of reading and writing documents. Reading fails with one of three errors (or a syntax
// error of the JSON text itself) and never yields a partial document.

#include <stdexcept>
#include <string>
#include <string_view>

namespace vornakit::model {

// Base of every reading failure. what() is the user-facing message; path() is a JSON pointer to the
// failing value (for the log), e.g. "/columns/3/slots/0/row".
class DocumentReadError : public std::runtime_error {
 public:
  explicit DocumentReadError(const std::string& message) : std::runtime_error(message) {}
  const std::string& path() const { return path_; }
  // Called while the error travels out of nested values: adds the enclosing key or index.
  void prependPath(std::string_view segment);
  void prependPath(std::size_t index);

 private:
  std::string path_;
};

// A required value missing or null, or a value of the wrong JSON kind.
class TypeMismatchError : public DocumentReadError {
 public:
  using DocumentReadError::DocumentReadError;
};

// A string enum value that is missing or names no value (an argument error).
class EnumValueError : public DocumentReadError {
 public:
  using DocumentReadError::DocumentReadError;
};

// A union object whose "kind" names no variant.
class UnionKindError : public DocumentReadError {
 public:
  UnionKindError(const std::string& message, std::string unionName)
      : DocumentReadError(message), unionName_(std::move(unionName)) {}
  const std::string& key() const { return key_; }
  const std::string& unionName() const { return unionName_; }

 private:
  std::string key_ = "kind";
  std::string unionName_;
};

// Text that is not JSON, or JSON nested deeper than documents may be.
class JsonSyntaxError : public DocumentReadError {
 public:
  using DocumentReadError::DocumentReadError;
};

// A document built by the program that cannot be written (a NaN or an infinity, text that is not
// UTF-8, foreign data nested too deeply).
class DocumentWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vornakit::model
