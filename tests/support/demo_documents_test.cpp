// The demo host's documents are what the app's readers accept, and written back they are the same text.
#include <gtest/gtest.h>

#include "model/engine_settings.h"
#include "model/instance_settings.h"
#include "model/matrix.h"
#include "model/matrix_settings.h"
#include "support/demo_host.h"

namespace vornakit::test {
namespace {

template <typename Document>
void expectReadsAndWritesBack(const std::string& text) {
  const Document document = model::readJsonText<Document>(text);
  EXPECT_EQ(model::toJsonText(document), text);
}

TEST(DemoDocuments, ReadAsTheAppReadsThem) {
  expectReadsAndWritesBack<model::Matrix>(DemoHost::matrixJson());
  expectReadsAndWritesBack<model::MatrixSettings>(DemoHost::matrixSettingsJson());
  expectReadsAndWritesBack<model::InstanceSettings>(DemoHost::instanceSettingsJson(true));
  expectReadsAndWritesBack<model::RondelaySettings>(DemoHost::engineSettingsJson());

  const model::Matrix matrix = model::readJsonText<model::Matrix>(DemoHost::matrixJson());
  ASSERT_TRUE(matrix.columns && matrix.rows);
  EXPECT_EQ(matrix.columns->size(), 4u);
  EXPECT_EQ(matrix.rows->size(), 4u);
}

}  // namespace
}  // namespace vornakit::test
