/*
 * Creates the figures and turns drags into requests. loadMatrix stands the lead, partners and
 * beast in place, while a long press on a list cell creates one more figure, m_pMoveModel, under
 * the finger. Moving a fighter lights the drop marks it touches, and its release reads them to
 * choose a place. A release either sends a request or calls revertMatrix, which puts everything
 * back. Until the reply, the chosen places wait in m_nWarPos or m_pNewMatrix and m_pMatrixModel
 * stays as it was.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "client/Classes/DataStructs/PartnerData.h"
#include "client/Classes/DataStructs/RoleData.h"
#include "client/Classes/Net/ExcepNO.h"
#include "client/Classes/Scenes/Formation/PrepareForWarScene.h"
#include "client/KelData/KelUtilities/Armatures.h"
#include "client/KelData/KelUtilities/KelLog.h"
#include "client/KelData/KelUtilities/Scaling.h"
#include "client/KelData/KelUtilities/Widgets.h"
#include "engine/core/Log.h"
#include "engine/gui/Adapt.h"

using namespace engine;
using namespace KelUtilities;

namespace {

struct Position {
    Vec2 feet;
    const char* dropMark;
};

// Indexed by position. The feet are in design units and pass through autoPoint, while the mark
// names the widget whose bounds catch a drop.
constexpr Position kPositions[kMatrixPositions] = {{{638, 229}, "ImageView_xialvquanshenxiang01"},
                                                   {{830, 102}, "ImageView_zhujuequanshenxiang"},
                                                   {{436, 101}, "ImageView_xialvquanshenxiang02"}};
constexpr Position kBeastSlot{{194, 77}, "ImageView_yishouquanshenxiang"};
constexpr char kLitDropMark[] = "mx_rwk.png";

constexpr float kFighterZoom = 2;
constexpr float kBeastZoom = 1;
/// Ahead of the widgets.
constexpr int kModelTouchPriority = 0;
constexpr float kHandOverSeconds = 0.01f;

// A figure sits in a container, and that is what must leave the scene. The member is cleared
// first, while the local reference keeps the figure alive until the removal is done.
void removeArmatureModle(Ref<ArmatureModel>& model) {
    if (const Ref<ArmatureModel> gone = std::exchange(model, nullptr)) gone->container()->remove();
}

/// Among the figures, which all stand at one z, the last one added is drawn in front and offered a press first.
void bringToFront(const ArmatureModel& model) {
    if (const Ref<Node> container = model.container()) container->parent()->addChild(container);
}

// 0 stands for an empty place, as in the stored formation, so the result can go straight into a
// request.
int idOf(const Ref<ArmatureModel>& model) {
    return model ? model->recordId() : 0;
}

std::string beastModel(int externId) {
    return RoleAnimal{externId}.getInfoStrParam(AnimalInfoColumn::Model);
}

// Separate partner records can share this number, which is why partnerDragRelease compares it and
// not the record ids.
unsigned kindOf(int partner) {
    return numberAt(partner, PartnerColumn::PartnerId);
}

}  // namespace

void PrepareForWarScene::initMatrix() {
    for (int position = 0; position < kMatrixPositions; ++position) {
        // The widget names count from 1, so position 0 has "Label_jiacheng01".
        m_pJiachengLabel[position] = &label(format("Label_jiacheng%02d", position + 1));
        m_pJiachengLabel[position]->setVisible(false);
        m_pDockImg[position] = &image(kPositions[position].dropMark);
    }
    hideDocks();
}

void PrepareForWarScene::loadMatrix() {
    Widget& slot = widget(kBeastSlot.dropMark);
    // The slot's widget is hidden but still used: its position places the beast, and its bounds
    // catch a dragged one.
    slot.setVisible(false);
    if (const int beast = getAnimalsDataParam(AnimalRoleColumn::AnimalInwar)) {
        standInBeastSlot(createModle(slot.position(), beastModel(beast), beast, kBeastZoom));
    }

    m_nRolePos = getPartnersDataParm(PartnerRecordeColumn::RolePos) % kMatrixPositions;
    for (int order = 0; order < kMatrixPositions; ++order) {
        const int id = order == 0 ? getRoleID() : getPartnersDataParm(PartnerRecordeColumn::RolePos + order);
        if (id == 0) continue;
        // Order 0 is the lead, and the partners follow him round the positions. With the lead at
        // 2, order 1 stands at 0 and order 2 at 1.
        const int position = (m_nRolePos + order) % kMatrixPositions;
        const std::string model = order == 0 ? getRoleModelFromExternID(id) : getPartnerModelFromExternalID(id);
        standAt(createModle(m_pDockImg[position]->position(), model, id, kFighterZoom), position);
    }
    // The figures were created at the centres of their drop marks; this moves them onto their feet
    // and sorts them by depth.
    revertMatrix();
}

// Gives null when no figure can be made from the name, and standAt then leaves the place empty.
// The negative horizontal zoom mirrors the figure.
PrepareForWarScene::Model PrepareForWarScene::createModle(Vec2 centre, const std::string& name, int recordId,
                                                          float zoom) {
    const Model model = ArmatureModel::create(name, centre, kModelTouchPriority);
    if (!model) return nullptr;

    model->setRecordId(recordId);
    model->setScale(windowFactors() * Vec2{-zoom, zoom});
    model->setCenterPosition(centre);
    model->addPushDownEvent([this](ArmatureModel& held) {
        // Each press starts as a mere touch. Until a move sets the flag, dockedPosition reports
        // nothing, so a tap changes no places.
        m_dragged = false;
        bringToFront(held);
    });
    getUILayer().addChild(wrapInContainer(model, kFigureZ));
    return model;
}

// The place takes over the figure, and whichever stood there is removed; null just empties it. A
// figure from the list still has the listeners of that drag, so they are set anew for moves within
// the formation.
void PrepareForWarScene::standAt(const Model& model, int position) {
    removeArmatureModle(m_pMatrixModel[position]);
    m_pMatrixModel[position] = model;
    if (!model) return;
    model->addMoveExtEvent({this, &PrepareForWarScene::matrixDragMove});
    model->addReleaseExtEvent({this, &PrepareForWarScene::matrixDragRelease});
}

// The slot's beast gets no formation listeners, unlike the fighters: it is replaced by dropping
// another from the list.
void PrepareForWarScene::standInBeastSlot(const Model& model) {
    removeArmatureModle(m_pAnimalModel);
    m_pAnimalModel = model;
    if (!model) return;
    model->addMoveEvent(nullptr);
    model->addReleaseExtEvent(nullptr);
}

void PrepareForWarScene::releaseDockPartnerImg(int position) {
    changeDockPartnerImg(position, false);
    // The exchange leaves m_pMoveModel empty. Otherwise the next revertMatrix would remove the
    // figure that has just taken its place.
    standAt(std::exchange(m_pMoveModel, nullptr), position);
}

void PrepareForWarScene::setMatrixAmPos(ArmatureModel& model, int position) {
    model.setPosition(autoPoint(kPositions[position].feet));
}

void PrepareForWarScene::setAnimalAmPos(ArmatureModel& model) {
    model.setPosition(autoPoint(kBeastSlot.feet));
}

/// The figures take their touches ahead of the blocker that covers the screen during a request.
void PrepareForWarScene::setModelsTouchable(bool touchable) {
    const auto change = [&](const Model& model) {
        if (!model) return;
        if (touchable) return TouchDispatcher::shared().add(*model, kModelTouchPriority, Swallow::No);
        TouchDispatcher::shared().remove(*model);
    };
    std::ranges::for_each(m_pMatrixModel, change);
    // A partner dropped on a place stays there as m_pMoveModel until the reply, so it must be held
    // still too.
    change(m_pMoveModel);
}

/// Ends any drag, and puts every figure where the formation has it.
void PrepareForWarScene::revertMatrix() {
    hideDocks();
    restoreList();
    // The dragged figure itself may be removed here, so a release listener must not use its model
    // after calling revertMatrix.
    removeArmatureModle(m_pMoveModel);
    if (m_pAnimalModel) setAnimalAmPos(*m_pAnimalModel);
    for (int position = 0; position < kMatrixPositions; ++position) {
        if (const Model& model = m_pMatrixModel[position]) setMatrixAmPos(*model, position);
    }
    drawNearerInFront();
}

/// The wider figures overlap, and the one whose feet stand lower on the window is the nearer.
void PrepareForWarScene::drawNearerInFront() {
    std::vector<const ArmatureModel*> standing;
    for (const Model& model : m_pMatrixModel) {
        if (model) standing.push_back(model.get());
    }
    // Sorted from the highest feet to the lowest and brought forward in that order. With feet at
    // 229, 102 and 101, the last one ends in front.
    std::ranges::sort(standing, std::greater{}, [](const ArmatureModel* model) { return model->position().y; });
    for (const ArmatureModel* model : standing) bringToFront(*model);
}

// Compares the objects and not their record ids, so a figure dragged from the list gives kNowhere
// even if its partner already fights.
int PrepareForWarScene::getPartnerModlePos(const ArmatureModel& model) const {
    const auto found = std::ranges::find(m_pMatrixModel, &model, &Model::get);
    return found == m_pMatrixModel.end() ? kNowhere : static_cast<int>(found - m_pMatrixModel.begin());
}

// Adding the number of positions avoids a negative remainder: with the lead at 2, position 0 gives
// (0 - 2 + 3) % 3 = 1.
int PrepareForWarScene::getPartnerWarOrder(int position) const {
    return (position - m_nRolePos + kMatrixPositions) % kMatrixPositions;
}

// For a partner's position, 1 gives 2 and 2 gives 1. The lead's own position would give 3, which
// is no war order.
int PrepareForWarScene::getOtherPartnerWarOrder(int position) const {
    return kMatrixPositions - getPartnerWarOrder(position);
}

// The flag and the visible mark change together, so a release acts on just what the player sees
// lit.
void PrepareForWarScene::changeDockPartnerImg(int position, bool over) {
    m_bDockOn[position] = over;
    if (over) m_pDockImg[position]->setPicture(kLitDropMark);
    m_pDockImg[position]->setVisible(over);
}

void PrepareForWarScene::hideDocks() {
    for (int position = 0; position < kMatrixPositions; ++position) changeDockPartnerImg(position, false);
}

// A figure can touch several marks at once. With 0 and 1 lit, First gives 0 and Last gives 1.
int PrepareForWarScene::dockedPosition(Lit which) const {
    int docked = kNowhere;
    for (int position = 0; m_dragged && position < kMatrixPositions; ++position) {
        if (!m_bDockOn[position]) continue;
        docked = position;
        if (which == Lit::First) break;
    }
    return docked;
}

// Ends the list's touch while the finger is still down, so that the finger can take hold of the
// figure that showModleToMove creates.
void PrepareForWarScene::cellLongPress(ListControl& list) {
    if (const UIItemCell* cell = list.getLongPressItemCell()) sendTouchEnd(cell->touchTarget().touchPoints().start);
}

void PrepareForWarScene::cellLongRelease(ListControl& list) {
    UIItemCell* cell = list.getLongPressItemCell();
    if (!cell || cell->id() == 0 || m_pendingMethod != 0) return;

    // Must come before m_heldCell is set, since it ends any earlier drag and would release the new
    // cell as well.
    revertMatrix();
    m_heldCell = cell;
    cell->bgImage().setEnabled(false);
    list.view().setDirection(ScrollDirection::None);
    // The figure is made a moment later, outside the handler of the touch that is just ending.
    scheduleOnce({this, &PrepareForWarScene::showModleToMove}, kHandOverSeconds);
}

void PrepareForWarScene::showModleToMove() {
    // The cell may have been released by a revertMatrix during the delay.
    if (!m_heldCell) return;
    const Vec2 finger = m_heldCell->touchTarget().touchPoints().start;
    const int id = m_heldCell->id();
    m_pMoveModel = showsPartners() ? createModle(finger, getPartnerModelFromExternalID(id), id, kFighterZoom)
                                   : createModle(finger, beastModel(id), id, kBeastZoom);
    if (!m_pMoveModel) return restoreList();

    if (showsPartners()) {
        m_pMoveModel->addMoveExtEvent({this, &PrepareForWarScene::partnerDragMove});
        m_pMoveModel->addReleaseExtEvent({this, &PrepareForWarScene::partnerDragRelease});
    } else {
        m_pMoveModel->addMoveExtEvent([this](ArmatureModel&) { m_dragged = true; });
        m_pMoveModel->addReleaseExtEvent({this, &PrepareForWarScene::animalDargRelease});
    }
    // A new touch is started at the finger, and the figure takes it ahead of the widgets. Its
    // listeners must be set by then.
    sendTouchBegin(finger);
}

// Undoes what cellLongRelease did to the cell and the scrolling. It does nothing when no cell is
// held, so revertMatrix can call it after a drag of any kind.
void PrepareForWarScene::restoreList() {
    const Ref<UIItemCell> cell = std::exchange(m_heldCell, nullptr);
    if (!cell) return;
    if (showsPartners()) KEL_LOG("m_uiPartnerList SCROLLVIEW_DIR_HORIZONTAL");
    shownList().view().setDirection(ScrollDirection::Horizontal);
    cell->bgImage().setEnabled(true);
}

void PrepareForWarScene::partnerDragMove(ArmatureModel& model) {
    KEL_LOG("partnerDragMove");
    matrixDragMove(model);
    // A partner cannot take the lead's place, so that mark is put out again after each move.
    changeDockPartnerImg(m_nRolePos, false);
}

void PrepareForWarScene::partnerDragRelease(ArmatureModel& model) {
    const int position = dockedPosition(Lit::First);
    if (position == kNowhere || idOf(m_pMatrixModel[position]) == model.recordId()) return revertMatrix();

    // Finds who holds the other partner's place. With the lead at 0 and a drop on 1, the other
    // order is 2, hence position 2. Two partners of one kind may not fight together, which also
    // refuses a partner who already stands there.
    const int other = idOf(m_pMatrixModel[(m_nRolePos + getOtherPartnerWarOrder(position)) % kMatrixPositions]);
    if (other != 0 && kindOf(other) == kindOf(model.recordId())) {
        ShowExcepMessage(EXCEP_SAME_PARTNER_FIGHTING);
        return revertMatrix();
    }
    // onPartnerSet needs this position to check the reply and to place the figure.
    m_nWarPos = position;
    restoreList();
    requestChange({SetInWar, model.recordId(), true, getPartnerWarOrder(position)});
}

void PrepareForWarScene::animalDargRelease(ArmatureModel& model) {
    // Without a move, a press whose figure happens to overlap the slot does not count as a drop.
    const bool onSlot = m_dragged && model.isInRect(widget(kBeastSlot.dropMark).windowBounds());
    if (!onSlot || idOf(m_pAnimalModel) == model.recordId()) return revertMatrix();

    restoreList();
    requestChange({SetAnimalWar, model.recordId()});
}

void PrepareForWarScene::matrixDragMove(ArmatureModel& model) {
    m_dragged = true;
    for (int position = 0; position < kMatrixPositions; ++position) {
        changeDockPartnerImg(position, model.isInRect(m_pDockImg[position]->windowBounds()));
    }
}

void PrepareForWarScene::matrixDragRelease(ArmatureModel& model) {
    // From here on an empty m_pMoveModel tells onPartnerSet that a partner is leaving.
    removeArmatureModle(m_pMoveModel);
    if (unWarPartnerModel(model))
        return requestChange({SetInWar, model.recordId(), false, getPartnerWarOrder(m_nWarPos)});
    if (!exchangePartnerModel(model)) return revertMatrix();

    // The orders are counted from the lead's new position. If A leads at 0 with B at 1 and C at 2,
    // dragging A onto 1 gives B, A, C: the lead is 1, order 1 is C and order 2 is B.
    const int lead =
        std::ranges::find(m_pNewMatrix, m_pMatrixModel[m_nRolePos].get(), &Model::get) - m_pNewMatrix.begin();
    const auto partner = [&](int order) { return idOf(m_pNewMatrix[(lead + order) % kMatrixPositions]); };
    requestChange({ExchangeWarPos, lead, partner(1), partner(2)});
}

// Sets m_nWarPos even when it gives false. A partner leaves when dropped on the partner list while
// that is shown, but the lead cannot.
bool PrepareForWarScene::unWarPartnerModel(const ArmatureModel& model) {
    m_nWarPos = getPartnerModlePos(model);
    return m_dragged && m_nWarPos != kNowhere && m_nWarPos != m_nRolePos && showsPartners() &&
           model.isInRect(m_uiPartnerList->windowBounds());
}

// Swaps in a copy, so a refused request leaves the formation untouched. The target may be empty,
// in which case the figure simply moves there and its old place becomes empty.
bool PrepareForWarScene::exchangePartnerModel(const ArmatureModel& model) {
    m_nExchangeFrom = getPartnerModlePos(model);
    m_nExchangeTo = dockedPosition(Lit::Last);
    if (m_nExchangeFrom == kNowhere || m_nExchangeTo == kNowhere || m_nExchangeFrom == m_nExchangeTo) return false;

    m_pNewMatrix = m_pMatrixModel;
    std::swap(m_pNewMatrix[m_nExchangeFrom], m_pNewMatrix[m_nExchangeTo]);
    return true;
}
