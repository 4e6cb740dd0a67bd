#include "dimensions/expr.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace tqd {

namespace {

constexpr double kRad = std::numbers::pi / 180;

class Parser {
 public:
  Parser(const std::string &text,
         const std::function<std::optional<double>(const std::string &)> &name)
      : s_(text), name_(name) {}

  std::optional<double> run(std::string *error) {
    double v = sum();
    skip();
    if (error_.empty() && pos_ != s_.size()) fail("unexpected '" + s_.substr(pos_, 1) + "'");
    if (!error_.empty()) {
      if (error) *error = error_ + " in '" + s_ + "'";
      return std::nullopt;
    }
    return v;
  }

 private:
  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool eat(char c) {
    skip();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void fail(const std::string &why) {
    if (error_.empty()) error_ = why;
  }

  double sum() {
    double v = product();
    for (;;) {
      if (eat('+'))
        v += product();
      else if (eat('-'))
        v -= product();
      else
        return v;
    }
  }
  double product() {
    double v = unary();
    for (;;) {
      if (eat('*'))
        v *= unary();
      else if (eat('/'))
        v /= unary();
      else
        return v;
    }
  }
  double unary() {
    if (eat('-')) return -unary();
    if (eat('+')) return unary();
    return atom();
  }
  double atom() {
    skip();
    if (!error_.empty() || pos_ >= s_.size()) {
      fail("missing operand");
      return 0;
    }
    if (eat('(')) {
      double v = sum();
      if (!eat(')')) fail("missing ')'");
      return v;
    }
    char c = s_[pos_];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      char *end = nullptr;
      double v = std::strtod(s_.c_str() + pos_, &end);
      pos_ = static_cast<std::size_t>(end - s_.c_str());
      return v;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t from = pos_;
      while (pos_ < s_.size() &&
             (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
        ++pos_;
      std::string id = s_.substr(from, pos_ - from);
      if (eat('(')) return call(id);
      if (auto v = name_(id)) return *v;
      fail("unknown name '" + id + "'");
      return 0;
    }
    fail("unexpected '" + std::string(1, c) + "'");
    return 0;
  }
  double call(const std::string &f) {
    std::vector<double> args{sum()};
    while (eat(',')) args.push_back(sum());
    if (!eat(')')) fail("missing ')'");
    auto one = [&](double (*fn)(double)) {
      if (args.size() != 1) fail(f + " takes one argument");
      return fn(args[0]);
    };
    if (f == "sin") return one([](double a) { return std::sin(a * kRad); });
    if (f == "cos") return one([](double a) { return std::cos(a * kRad); });
    if (f == "tan") return one([](double a) { return std::tan(a * kRad); });
    if (f == "atan") return one([](double a) { return std::atan(a) / kRad; });
    if (f == "sqrt") return one([](double a) { return std::sqrt(a); });
    if (f == "abs") return one([](double a) { return std::fabs(a); });
    if (f == "sel" && args.size() == 3) return args[0] > 0 ? args[1] : args[2];
    if ((f == "min" || f == "max") && args.size() == 2)
      return f == "min" ? std::fmin(args[0], args[1]) : std::fmax(args[0], args[1]);
    fail("unknown function '" + f + "'");
    return 0;
  }

  const std::string &s_;
  const std::function<std::optional<double>(const std::string &)> &name_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

std::optional<double> evaluate(
    const std::string &text, const std::function<std::optional<double>(const std::string &)> &name,
    std::string *error) {
  return Parser(text, name).run(error);
}

}  // namespace tqd
