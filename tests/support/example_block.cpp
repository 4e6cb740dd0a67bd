#include "support/example_block.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tqtest {

std::vector<double> example_block(const std::string &name, int last) {
  const std::string path = std::string(PARTDRAFT_SOURCE_DIR) + "/examples/" + name + ".json";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  const auto doc = nlohmann::json::parse(in);
  std::vector<double> R(static_cast<std::size_t>(last) + 1, 0.0);
  for (const auto &[key, value] : doc.at("R").items()) {
    const auto k = static_cast<std::size_t>(std::stoi(key));
    if (k >= R.size()) R.resize(k + 1, 0.0);
    R[k] = value.get<double>();
  }
  return R;
}

std::vector<double> example_inputs(const std::string &name, int first, int n) {
  const auto R = example_block(name, first + n - 1);
  std::vector<double> d(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i)
    d[static_cast<std::size_t>(i)] = R[static_cast<std::size_t>(first + i - 1)];
  return d;
}

}  // namespace tqtest
