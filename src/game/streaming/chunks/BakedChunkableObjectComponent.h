#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class BakedChunkableObjectComponentData;

// The pooled view of a baked decoration record.
class BakedChunkableObjectComponent : public Behaviour {
public:
    virtual Ref<BakedChunkableObjectComponentData> GetData() = 0;
    virtual void SetData(const Ref<BakedChunkableObjectComponentData>& record) = 0;
    // Fills the record from the view, when content is prepared.
    virtual void BakeData();
    // Puts the view where the record says.
    virtual void ApplyData();

private:
    REFLECTED(BakedChunkableObjectComponent);
};

// A baked view that may lie on a flat ground sprite.
class BakedChunkableObjectComponentWithHorizontalSpr : public BakedChunkableObjectComponent {
public:
    Ref<BakedChunkableObjectComponentData> data;

    Ref<BakedChunkableObjectComponentData> GetData() override;
    void SetData(const Ref<BakedChunkableObjectComponentData>& record) override { data = record; }
    void BakeData() override;
    void ApplyData() override;

private:
    REFLECTED(BakedChunkableObjectComponentWithHorizontalSpr);
};

}  // namespace hollowmere
