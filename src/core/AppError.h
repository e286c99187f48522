#pragma once
#include <exception>
#include <string>

#include "core/ProgramIdentity.h"

// A failure as the user meets it in the error report: a number, a description and where it came from.
class AppError : public std::exception {
 public:
  AppError(long number, std::wstring description, std::wstring source = {})
      : number_(number), description_(std::move(description)), source_(std::move(source)) {}

  long number() const { return number_; }
  const std::wstring& description() const { return description_; }
  const std::wstring& source() const { return source_; }
  const char* what() const noexcept override { return FV_UNVERSIONED_NAME " failure"; }

 private:
  long number_;
  std::wstring description_;
  std::wstring source_;
};
