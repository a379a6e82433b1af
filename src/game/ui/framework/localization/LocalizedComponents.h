/*
 * Declares components whose argument-free methods `GUIElements::UpdateLocalizedLabels` runs, type
 * by type, to bring text, images and layout into line with the language.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

class LocalizedLabel : public Behaviour {
public:
    void Localize();

    // Registered with reflection under this name.
    std::string langToken;
};

class LocalizedAssetReferenceImage : public Behaviour {
public:
    void Localize();
};

class LocalizedTextMargins : public Behaviour {
public:
    void ApplyMargins();
};

class LocalizedVerticalOffset : public Behaviour {
public:
    void Apply();
};

class LocalizedSize : public Behaviour {
public:
    void Apply();
};

}  // namespace MirelightTechnology
