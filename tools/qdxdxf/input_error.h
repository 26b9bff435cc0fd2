// A converter input that cannot be used: which line of which file, and why.
#pragma once

#include <stdexcept>
#include <string>

namespace qdx::dxfconv {

class InputError : public std::runtime_error {
 public:
  // `line` counts from 1; 0 when the fault is the file as a whole.
  InputError(int line, const std::string& what_utf8) : std::runtime_error(what_utf8), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace qdx::dxfconv
