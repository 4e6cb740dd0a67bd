// The schema data files against the examples and the parameter guides.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "schema/schema.h"
#include "support/example_block.h"

namespace {

using nlohmann::json;

json read_json(const std::string &path) {
  std::ifstream in(path);
  return json::parse(in);
}

TEST(SchemaData, EveryExampleIsAPartWithItsEntryAndDefaults) {
  const auto &all = pds::parts();
  ASSERT_EQ(all.size(), 10u);
  for (const pds::Part &part : all) {
    SCOPED_TRACE(part.name);
    const json ex = read_json(PARTDRAFT_SOURCE_DIR "/examples/" + part.name + ".json");
    EXPECT_EQ(ex["entry"], part.entry);
    // one parameter per element the example gives, its default the example's value
    std::set<int> elements;
    std::set<std::string> names;
    for (const pds::Param &p : part.params) {
      EXPECT_TRUE(elements.insert(p.element).second) << p.name;
      EXPECT_TRUE(names.insert(p.name).second) << p.name;
      EXPECT_TRUE(std::regex_match(p.name, std::regex("[a-z][a-z0-9_]*"))) << p.name;
      EXPECT_TRUE(p.kind == "length" || p.kind == "angle" || p.kind == "count" || p.kind == "flag")
          << p.name;
      ASSERT_TRUE(ex["R"].contains(std::to_string(p.element))) << p.name;
      EXPECT_EQ(ex["R"][std::to_string(p.element)].get<double>(), p.default_value) << p.name;
    }
    EXPECT_EQ(elements.size(), ex["R"].size());
    EXPECT_EQ(*elements.begin(), part.first);
    EXPECT_EQ(*elements.rbegin(), part.last);
    // six views, codes 21 ... 71, unique names, one primary side view
    ASSERT_EQ(part.views.size(), 6u);
    std::set<std::string> view_names;
    int primary_side = 0;
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(part.views[i].code, 21 + 10 * static_cast<int>(i));
      EXPECT_TRUE(view_names.insert(part.views[i].name).second);
      if (part.views[i].role == "side" && part.views[i].primary) ++primary_side;
      if (part.views[i].role == "end") {
        EXPECT_FALSE(part.views[i].seen_from.empty());
      }
    }
    EXPECT_EQ(primary_side, 1);
    EXPECT_EQ(part.view("side"), part.view(21));
    // every rule evaluates
    const auto block = part.default_block();
    for (const pds::Rule &r : part.rules) {
      EXPECT_FALSE(r.views.empty()) << r.id;
    }
    EXPECT_NO_THROW(pds::validate(part, block));
  }
}

// The numbers of a table cell, "R[28] … R[30]" and "d40 ... d42" read as
// ranges; text in parentheses is left out.
std::vector<int> cell_numbers(std::string cell) {
  cell = std::regex_replace(cell, std::regex("\\([^)]*\\)"), "");
  std::vector<int> nums;
  static const std::regex digits("\\d+");
  for (std::sregex_iterator it(cell.begin(), cell.end(), digits), end; it != end; ++it)
    nums.push_back(std::stoi(it->str()));
  if (nums.size() == 2 &&
      (cell.find("…") != std::string::npos || cell.find("...") != std::string::npos)) {
    std::vector<int> range;
    for (int k = nums[0]; k <= nums[1]; ++k) range.push_back(k);
    return range;
  }
  return nums;
}

std::vector<std::string> cells_of(const std::string &line) {
  std::vector<std::string> cells;
  std::stringstream s(line.substr(1));
  std::string c;
  while (std::getline(s, c, '|')) {
    const auto b = c.find_first_not_of(' '), e = c.find_last_not_of(' ');
    cells.push_back(b == std::string::npos ? "" : c.substr(b, e - b + 1));
  }
  return cells;
}

// The guides in docs/parameters list every input with its element and the
// views that read it (found by changing each input and comparing the
// traces): the schema says the same for every element.
TEST(SchemaData, ParameterGuidesAgreeWithTheSchema) {
  for (const pds::Part &part : pds::parts()) {
    SCOPED_TRACE(part.name);
    std::ifstream in(PARTDRAFT_SOURCE_DIR "/docs/parameters/" + part.name + ".md");
    ASSERT_TRUE(in);
    std::map<int, std::set<int>> views;  // element -> views, over all rows naming it
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("|", 0) != 0 || line.rfind("|---", 0) == 0) continue;
      const auto cells = cells_of(line);
      if ((cells[0] == "Input" || cells[0] == "R") &&
          std::find(cells.begin(), cells.end(), "Views") != cells.end()) {
        header = cells;
        continue;
      }
      if (header.empty() || cells.size() != header.size()) continue;
      std::string r_cell, v_cell;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (header[i] == "R") r_cell = cells[i];
        if (header[i] == "Views") v_cell = cells[i];
      }
      std::vector<int> elements = cell_numbers(r_cell);
      // an input read from different elements by different views: the row
      // names them in parentheses; the views listed read the last, the
      // others are read by no view
      if (r_cell.find('(') != std::string::npos) {
        for (std::size_t i = 0; i + 1 < elements.size(); ++i) views[elements[i]];
        elements = {elements.back()};
      }
      std::set<int> row_views;
      if (v_cell == "all")
        row_views = {21, 31, 41, 51, 61, 71};
      else
        for (int c : cell_numbers(v_cell)) row_views.insert(c);
      for (int k : elements) views[k].insert(row_views.begin(), row_views.end());
    }
    ASSERT_EQ(views.size(), part.params.size());
    for (const pds::Param &p : part.params) {
      ASSERT_TRUE(views.count(p.element)) << p.name;
      EXPECT_EQ(std::set<int>(p.views.begin(), p.views.end()), views[p.element]) << p.name;
    }
  }
}

}  // namespace
