/*
 * Checks that an analysis record survives the trip from colon-separated text to fields and back,
 * and how it reads shorter texts.
 */
#include "model/solver_grid/pe_analysis_data.h"

#include <gmock/gmock.h>

#include "model/puzzle/format_error.h"

namespace lanternfold {
namespace {

TEST(AnalysisRecord, ReadsBackWhatItWrote) {
  const std::string text = "level_7:5:0.75:30:42:True:False:True:3,2;4,1";
  const PE_AnalysisData record(text);
  EXPECT_EQ(record.quality, 0.75f);
  EXPECT_EQ(record.numGivens, 30);
  EXPECT_TRUE(record.emptyMatch);
  EXPECT_EQ(record.ToString(), text);
}

// Six or eight fields are read, with absent flags becoming False, but seven leave a default record
// without throwing. A decimal comma does throw.
TEST(AnalysisRecord, ReadsOlderLengthsAndNoOthers) {
  const std::pair<const char*, const char*> cases[] = {
      {"a:-1:-1:30:42:true", "a:1:-1:30:42:True:False:False:"},
      {"a:3:1:30:42:true:TRUE:false", "a:3:1:30:42:True:True:False:"},
      {"a:3:1:30:42:true:true", ":1:0:0:0:False:False:False:"},
  };
  for (const auto& [text, read] : cases) EXPECT_EQ(PE_AnalysisData(text).ToString(), read);
  EXPECT_THROW(PE_AnalysisData("a:3:0,5:30:42:true"), FormatError);
}

}  // namespace
}  // namespace lanternfold
