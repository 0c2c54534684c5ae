#pragma once

#include "client/Classes/Scenes/Chapters/ChapterChain.h"

/// A screen that knows where the role stands in one chain of chapters: the base of the chapter and stage screens.
class ChainScene : public BaseScene {
protected:
    ChainScene(const ChapterChain& chain, std::string layout)
        : BaseScene{std::move(layout), Build::InBackground}, m_chain{chain} {}

    /// The replies to the progress, enter and commit requests all begin alike.
    void readProgress(const ResponseData& reply) {
        m_nChapterId = reply.number(1);
        m_nOpenMapId = reply.number(2);
        m_nCurrentMapId = reply.number(3);
        m_nProgress = reply.number(4);
        m_nCurrentStatus = StageStatus{reply.number(5)};
    }

    const ChapterChain& m_chain;
    int m_nChapterId = 0;
    /// Lower stages are passed, and higher ones locked.
    int m_nOpenMapId = 0;
    /// The stage under way, or 0, and the fights won in it.
    int m_nCurrentMapId = 0;
    int m_nProgress = 0;
    StageStatus m_nCurrentStatus = StageStatus::None;
};
