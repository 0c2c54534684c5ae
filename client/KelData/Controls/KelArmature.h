#pragma once

#include <string>

#include "engine/armature/Armature.h"
#include "engine/gui/Widget.h"

/// An armature as a widget, so that a figure is touched like a button. The widget has the armature's size.
class KelArmature : public engine::Widget {
public:
    /// Null unless the model is registered. A `tilt` in degrees corrects touches for a stage drawn in perspective.
    static engine::Ref<KelArmature> create(const std::string& model, int tilt = 0);

    /// With an armature that has no model.
    KelArmature();

    /// The id of what the figure stands for. It is not the widget's `tag()`, so no lookup finds the figure by it.
    int getTag() const { return m_id; }
    void setTag(int id) { m_id = id; }

    engine::Armature& getArmature() const { return *m_armature; }
    /// Shows another armature in place of the present one.
    void setArmature(const engine::Ref<engine::Armature>& armature);

    bool hitTest(engine::Vec2 windowPoint) const override;

    // The usual listeners: the pressed movement under the finger, and the idle one afterwards.
    void onKelArmaturePushEvent();
    void onKelArmatureReleaseEvent();
    void onKelArmatureCancelEvent() { onKelArmatureReleaseEvent(); }

private:
    engine::Ref<engine::Armature> m_armature;
    int m_id = 0;
    int m_tilt = 0;
};
