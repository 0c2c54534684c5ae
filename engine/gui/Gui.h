#pragma once

// All that a screen needs of the widget library.

#include "engine/gui/Adapt.h"
#include "engine/gui/AtlasLabel.h"
#include "engine/gui/Button.h"
#include "engine/gui/CheckBox.h"
#include "engine/gui/GuiLayer.h"
#include "engine/gui/ImageView.h"
#include "engine/gui/Label.h"
#include "engine/gui/LayoutReader.h"
#include "engine/gui/LoadingBar.h"
#include "engine/gui/NodeContainer.h"
#include "engine/gui/PageView.h"
#include "engine/gui/Panel.h"
#include "engine/gui/RichText.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/TextArea.h"
#include "engine/gui/TextField.h"
