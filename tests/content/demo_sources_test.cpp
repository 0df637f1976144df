// The demo's item with several sources: the built mob and story files list
// both mobs that drop it and the shop that sells it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codec.h"
#include "story/npc.h"
#include "tests/content/built_content.h"
#include "world/mob.h"

TEST(DemoSources, WorkGlovesComeFromTwoMobsAndOneShop) {
  constexpr int16_t kWorkGloves = 1601;
  std::vector<uint8_t> mobs, story;
  ASSERT_TRUE(codec::ReadFile(content_test::BuildDir() + "/data/ui/ui_mob.dat", mobs));
  ASSERT_TRUE(codec::ReadFile(content_test::BuildDir() + "/data/ui/ui_story1.dat", story));
  std::string error;
  ASSERT_TRUE(mob::DecodeMobFile(mobs, error)) << error;
  ASSERT_TRUE(npc::DecodeStory(story, &error)) << error;

  npc::BuildItemSources(kWorkGloves);
  std::vector<std::string> names;
  for (const npc::MobSource& m : npc::sourceMobs) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Brambleback", "Stonehusk"}));
  ASSERT_EQ(npc::sourceShops.size(), 1u);
  EXPECT_EQ(npc::sourceShops[0].picture, "TAVI");
}
