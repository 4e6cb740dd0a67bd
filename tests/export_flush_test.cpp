// Files written for a later flush (as the catalogue writes them): the same
// bytes under the same name, replaced whole, nothing else left behind; the
// flush of their directory succeeds, and fails with a message for a
// directory that is not there.
#include <gtest/gtest.h>

#include <filesystem>

#include "export/export.h"
#include "support/export_drawings.h"
#include "support/export_tools.h"

namespace {

namespace fs = std::filesystem;
using tqtest::ScratchDir;

TEST(ExportFlush, LaterWritesTheSameFilesAsEach) {
  ScratchDir dir;
  const tqk::Drawing part = tqtest::sample_part();
  std::string error;
  for (const char *ext : {"dxf", "svg", "png", "pdf"}) {
    const std::string each = dir / (std::string("each.") + ext);
    const std::string later = dir / (std::string("later.") + ext);
    ASSERT_TRUE(tqx::write_drawing(part, each, &error)) << error;
    ASSERT_TRUE(tqx::write_drawing(part, later, &error, tqx::Flush::Later)) << error;
    if (std::string(ext) != "pdf") {  // a PDF carries its creation time
      EXPECT_EQ(tqtest::read_file(later), tqtest::read_file(each)) << ext;
    }
    EXPECT_GT(fs::file_size(later), 100u) << ext;
  }
  // replaced whole
  const std::string text = dir / "t.txt";
  ASSERT_TRUE(tqx::write_file_atomically(text, std::string(50000, 'a'), &error, tqx::Flush::Later));
  ASSERT_TRUE(tqx::write_file_atomically(text, "b", &error, tqx::Flush::Later));
  EXPECT_EQ(tqtest::read_file(text), "b");
  EXPECT_TRUE(tqx::flush_directory(dir.path(), &error)) << error;
  int files = 0;
  for (const auto &e : fs::directory_iterator(dir.path())) {
    EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << e.path();
    ++files;
  }
  EXPECT_EQ(files, 9);
}

TEST(ExportFlush, MissingDirectoryIsAnError) {
  ScratchDir dir;
  std::string error;
  EXPECT_FALSE(tqx::flush_directory(dir / "missing", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  // a failed later write leaves no file either
  EXPECT_FALSE(tqx::write_file_atomically(dir / "missing/x.dxf", "x", &error, tqx::Flush::Later));
}

}  // namespace
