// The first values of the matrix-scope holders, before the host has sent anything.
#include <gtest/gtest.h>

#include "host_api/matrix_state.h"

namespace vornakit::host_api {
namespace {

TEST(ClipLauncherHolders, StartWithTheirFirstValues) {
  platform::ProviderContainer container;
  // Absent is not the same as false here: the clip launcher gate shows its checking text for
  // absent and the create prompt for false, so starting with false would offer to create a matrix
  // before the host has answered.
  EXPECT_EQ(container.read(matrixExistsProvider), std::nullopt);
  EXPECT_TRUE(container.read(silenceModeProvider));
  EXPECT_EQ(container.read(matrixTempoProvider), 0.0);
  EXPECT_EQ(container.read(playRateProvider), 1.0);
  EXPECT_TRUE(container.read(matrixSequencerProvider).sequences.empty());
  EXPECT_EQ(container.read(matrixSequencerProvider).activeSequence, std::nullopt);
  EXPECT_TRUE(container.read(offlineClipIdsProvider).empty());
  EXPECT_EQ(container.read(matrixRuntimeStateProvider).sequencerPlayState,
            generated::SEQUENCER_PLAY_STATE_STOPPED);
}

}  // namespace
}  // namespace vornakit::host_api
