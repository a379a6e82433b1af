#pragma once

namespace MirelightTechnology {

// A root record that is told when it is about to be written, and when it has just been read.
class ISerializableData {
public:
    virtual ~ISerializableData() = default;

    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterSerialize() = 0;
};

}  // namespace MirelightTechnology
