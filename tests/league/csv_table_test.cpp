#include "league/csv_table.h"

#include <gtest/gtest.h>

namespace pylonix::league {
namespace {

// Quoted commas and line ends stay inside their field, every row knows the line it starts on,
// and files written on other systems (a byte order mark, CR LF) read the same.
TEST(CsvTable, ReadsQuotedFieldsWithTheirLines) {
  std::string error;
  const auto table = ParseCsv(
      "\xEF\xBB\xBF"
      "a,b\r\n1,\"x, \"\"y\"\"\"\r\n\r\n2,\"two\nlines\"\n3,\n",
      error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->heading, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(table->rows.size(), 3u);
  EXPECT_EQ(table->rows[0].fields, (std::vector<std::string>{"1", "x, \"y\""}));
  EXPECT_EQ(table->rows[0].line, 2);
  EXPECT_EQ(table->rows[1].fields, (std::vector<std::string>{"2", "two\nlines"}));
  EXPECT_EQ(table->rows[1].line, 4);
  EXPECT_EQ(table->rows[2].fields, (std::vector<std::string>{"3", ""}));
  EXPECT_EQ(table->rows[2].line, 6);
  EXPECT_EQ(table->Column("b"), 1u);
  EXPECT_FALSE(table->Column("c"));

  EXPECT_FALSE(ParseCsv("", error));
  EXPECT_NE(error.find("empty"), std::string::npos);
}

TEST(CsvTable, QuotesAFieldOnlyWhenItMust) {
  EXPECT_EQ(CsvField("Miami Dolphins"), "Miami Dolphins");
  EXPECT_EQ(CsvField("Big, \"Old\" Stadium"), "\"Big, \"\"Old\"\" Stadium\"");
  std::string error;
  const auto table = ParseCsv("a\n" + CsvField("Big, \"Old\" Stadium") + "\n", error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->rows.at(0).fields.at(0), "Big, \"Old\" Stadium");
}

}  // namespace
}  // namespace pylonix::league
