#include "league/csv_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_folder.h"

namespace pylonix::league {
namespace {

// Quoted commas and line ends stay inside their field, every row knows the line it starts on,
// and files written on other systems (a byte order mark, CR LF) read the same.
TEST(CsvTable, ReadsQuotedFieldsWithTheirLines) {
  const auto table = ParseCsv(
      "\xEF\xBB\xBF"
      "a,b\r\n1,\"x, \"\"y\"\"\"\r\n\r\n2,\"two\nlines\"\n3,\n");
  ASSERT_TRUE(table) << table.Message();
  EXPECT_EQ(table->heading, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(table->rows.size(), 3u);
  using Fields = std::vector<std::string_view>;
  EXPECT_EQ(table->rows[0].fields, (Fields{"1", "x, \"y\""}));
  EXPECT_EQ(table->rows[0].line, 2);
  EXPECT_EQ(table->rows[1].fields, (Fields{"2", "two\nlines"}));
  EXPECT_EQ(table->rows[1].line, 4);
  EXPECT_EQ(table->rows[2].fields, (Fields{"3", ""}));
  EXPECT_EQ(table->rows[2].line, 6);
  EXPECT_EQ(table->Column("b"), 1u);
  EXPECT_FALSE(table->Column("c"));

  const auto empty = ParseCsv("");
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.GetError().kind, ErrorKind::kMalformed);
  EXPECT_NE(empty.Message().find("empty"), std::string::npos);
}

// A file read in chunks gives the rows the whole text gives, lines included, across chunk
// edges and for a field longer than a chunk; a filter drops the rows it does not want and
// counts them, and keeps a row without the filtered field.
TEST(CsvTable, ReadsAFileInChunksAndDropsUnwantedRows) {
  std::string text = "id,season,note\n";
  for (int i = 0; i < 3000; ++i) {
    text += std::to_string(i) + "," + std::to_string(1980 + i % 40) + ",";
    text += i == 1210 ? "\"" + std::string(70000, 'x') + "\nend\"" : "row " + std::to_string(i);
    text += i % 100 == 7 ? "\r\n\n" : "\n";
  }
  text += "3000\n";  // no season field: kept, to be reported by its reader
  pylonix::testing::TempFolder folder;
  folder.Write("scores.csv", text);
  const auto whole = ParseCsv(text);
  ASSERT_TRUE(whole) << whole.Message();
  // The first of the filter's columns the heading has: "season".
  const CsvFilter filter{{"schedule_season", "season"}, [](std::string_view season) {
                           return season == "1990" || season == "2019";
                         }};
  const auto read = ReadCsvFile(folder / "scores.csv", &filter);
  ASSERT_TRUE(read) << read.Message();
  EXPECT_EQ(read->heading, whole->heading);
  std::vector<const CsvRow*> wanted;
  for (const CsvRow& row : whole->rows)
    if (row.fields.size() < 2 || row.fields[1] == "1990" || row.fields[1] == "2019")
      wanted.push_back(&row);
  ASSERT_EQ(read->rows.size(), wanted.size());
  EXPECT_EQ(read->dropped, static_cast<int>(whole->rows.size() - wanted.size()));
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    EXPECT_EQ(read->rows[i].line, wanted[i]->line) << i;
    EXPECT_EQ(read->rows[i].fields, wanted[i]->fields) << i;
  }
  EXPECT_EQ(read->rows[60].fields[2].size(), 70004u);
  EXPECT_EQ(read->rows.back().fields, (std::vector<std::string_view>{"3000"}));
  EXPECT_EQ(whole->rows.back().line, 3000 + 2 + 30 + 1);  // 30 blank lines, one line in a field

  const auto none = ReadCsvFile(folder / "none.csv");
  ASSERT_FALSE(none);
  EXPECT_EQ(none.GetError().kind, ErrorKind::kNotFound);
  EXPECT_NE(none.Message().find("none.csv"), std::string::npos) << none.Message();
}

// The fields after the last column a reader reads are counted but come back empty, in a row of
// a line without quotes; a row with quotes, a row the parser would end early at a lone carriage
// return, and the lines of a quoted field that runs over lines come back whole, as the parser
// reads them without the filter.
TEST(CsvTable, LeavesTheFieldsAfterTheReadColumnsEmptyAndCounted) {
  using Fields = std::vector<std::string_view>;
  const CsvFilter filter{{"b"}, [](std::string_view b) { return b != "drop"; }, {"a", "b", "z"}};
  struct RowCase {
    const char* what;
    const char* line;
    std::vector<Fields> rows;  // as read with the filter
  };
  const RowCase cases[] = {
      {"a plain row", "1,x,y,z\n", {{"1", "x", "", ""}}},
      {"a quoted field after the read ones", "2,x,\"q,r\",z\n", {{"2", "x", "q,r", "z"}}},
      {"more fields than the heading", "3,x,y,z,w\n", {{"3", "x", "", "", ""}}},
      {"fewer fields", "4\n", {{"4"}}},
      {"no field after the read ones", "5,x\n", {{"5", "x"}}},
      {"a CR LF line end", "6,x,y,z\r\n", {{"6", "x", "", ""}}},
      {"a lone carriage return", "7,x,y\rz,w\n", {{"7", "x", "y"}, {"z", "w"}}},
      {"a quoted field over three lines",
       "\"8\nthe,middle,of,it\nend\",x,y,z\n",
       {{"8\nthe,middle,of,it\nend", "x", "y", "z"}}},
      {"a row the filter drops", "9,drop,y,z\n", {}},
      {"spaces around the fields", " 10 , x ,y,z \n", {{"10", "x", "", ""}}},
  };
  for (const RowCase& row : cases) {
    const std::string text = std::string("a,b,c,d\n") + row.line + "11,x,y,z\n";
    const auto read = ParseCsv(text, &filter);
    ASSERT_TRUE(read) << row.what << ": " << read.Message();
    ASSERT_EQ(read->rows.size(), row.rows.size() + 1) << row.what;
    for (std::size_t i = 0; i < row.rows.size(); ++i) {
      EXPECT_EQ(read->rows[i].fields, row.rows[i]) << row.what;
      EXPECT_EQ(read->rows[i].line, 2) << row.what;
    }
    // The row after it, on the line after it: the line numbers count on.
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(read->rows.back().fields, (Fields{"11", "x", "", ""})) << row.what;
    EXPECT_EQ(read->rows.back().line, static_cast<int>(lines)) << row.what;
  }
  // A filtered column after the read ones: the parser has read the fields up to it already,
  // and every field is kept, on a short line and on one of many eight-byte words.
  const CsvFilter late{{"d"}, [](std::string_view d) { return d != "drop"; }, {"a"}};
  const auto whole = ParseCsv(
      "a,b,c,d,e\n1,x,y,z,w\n2,a long field,another long one,z,the last field\n3,x,y,drop,w\n",
      &late);
  ASSERT_TRUE(whole) << whole.Message();
  ASSERT_EQ(whole->rows.size(), 2u);
  EXPECT_EQ(whole->rows[0].fields, (Fields{"1", "x", "y", "z", "w"}));
  EXPECT_EQ(whole->rows[1].fields,
            (Fields{"2", "a long field", "another long one", "z", "the last field"}));
  EXPECT_EQ(whole->dropped, 1);
}

// Read in chunks, lines cut at a chunk's edge and a quoted field longer than a chunk among them,
// every row has the fields of the whole text up to the read columns, and empty ones after them
// but on a line with quotes or one a chunk's edge cuts, which the parser reads whole.
TEST(CsvTable, ReadsTheReadColumnsAcrossChunks) {
  std::string text = "id,season,note,more\n";
  for (int i = 0; i < 3000; ++i) {
    text += std::to_string(i) + "," + std::to_string(1980 + i % 40) + ",";
    text += i == 1210 ? "\"" + std::string(70000, 'x') + "\nend\"" : "row " + std::to_string(i);
    text += i % 7 == 3 ? ",\"quoted\"\n" : ",more\n";
  }
  pylonix::testing::TempFolder folder;
  folder.Write("scores.csv", text);
  const auto whole = ParseCsv(text);
  ASSERT_TRUE(whole) << whole.Message();
  const CsvFilter filter{{"season"}, [](std::string_view) { return true; }, {"id", "season"}};
  const auto read = ReadCsvFile(folder / "scores.csv", &filter);
  ASSERT_TRUE(read) << read.Message();
  ASSERT_EQ(read->rows.size(), whole->rows.size());
  std::size_t whole_lines = 0;  // lines without quotes read whole: one a chunk at most
  for (std::size_t i = 0; i < whole->rows.size(); ++i) {
    const CsvRow& row = whole->rows[i];
    std::vector<std::string_view> cut_short = row.fields;
    cut_short[2] = cut_short[3] = "";
    if (i == 1210 || i % 7 == 3 || read->rows[i].fields != cut_short) {
      EXPECT_EQ(read->rows[i].fields, row.fields) << i;
      whole_lines += i != 1210 && i % 7 != 3;
    }
    EXPECT_EQ(read->rows[i].line, row.line) << i;
  }
  EXPECT_LE(whole_lines, text.size() / (64 * 1024) + 1);
}

TEST(CsvTable, QuotesAFieldOnlyWhenItMust) {
  EXPECT_EQ(CsvField("Miami Dolphins"), "Miami Dolphins");
  EXPECT_EQ(CsvField("Big, \"Old\" Stadium"), "\"Big, \"\"Old\"\" Stadium\"");
  const auto table = ParseCsv("a\n" + CsvField("Big, \"Old\" Stadium") + "\n");
  ASSERT_TRUE(table) << table.Message();
  EXPECT_EQ(table->rows.at(0).fields.at(0), "Big, \"Old\" Stadium");
}

}  // namespace
}  // namespace pylonix::league
