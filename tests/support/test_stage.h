// A stage for the world's tests: a fixed map in place of a stage file, and
// dust recorded instead of puffed.
#pragma once

#include "battle/stage.h"

namespace testsupport {

// Row 5 solid across (ground top y 384), a platform run on row 9, columns
// 12..22 (top y 640), and one solid cell at column 23 beside it.
class TestStage : public CStage {
public:
    void Load() override;
    void SpawnFootDust(CActor* body) override;
    void SpawnTrailDust(CActor* body) override;
};

}  // namespace testsupport
