/// What a host's drawing view edits with. Spare fields are the host's; the library only copies
/// them.
#pragma once

#include <array>

#include "underspan/geometry/rect.h"
#include "underspan/geometry/thread_work.h"
#include "underspan/geometry/vector.h"
#include "underspan/sibling_inline/exported.h"

/// The window that shows a canvas. A host derives its own from it.
class UNDERSPAN_API CDesselView : public CWnd {};

/// Receives the input of a view. Here every handler does nothing.
class UNDERSPAN_API CDrawTool {
public:
    CDrawTool() = default;
    UNDERSPAN_COPYABLE(CDrawTool);
    virtual ~CDrawTool() = default;

    UNDERSPAN_KEEP virtual void Init(CDesselView*) {}
    virtual void OnLButtonDown(CDesselView*, UINT, const CPoint&) {}
    virtual void OnLButtonDblClk(CDesselView*, UINT, const CPoint&) {}
    virtual void OnLButtonUp(CDesselView*, UINT, const CPoint&) {}
    virtual void OnRButtonDown(CDesselView*, UINT, const CPoint&) {}
    virtual void OnRButtonUp(CDesselView*, UINT, const CPoint&) {}
    virtual void OnMButtonDown(CDesselView*, UINT, const CPoint&) {}
    virtual void OnMButtonUp(CDesselView*, UINT, const CPoint&) {}
    virtual void OnMouseMove(CDesselView*, UINT, const CPoint&) {}
    virtual void OnEditProperties(CDesselView*) {}
    virtual void OnCancel(CDesselView*) {}
    virtual BOOL OnSetCursor(CDesselView*, UINT, UINT) { return FALSE; }
    virtual void OnKeyDown(CDesselView*, UINT, UINT, UINT) {}
    UNDERSPAN_KEEP virtual void OnCommandInput(CDesselView*, CString) {}

    std::array<CPoint, 2> m_sparePoints;
    std::array<std::int32_t, 2> m_spareWords{};

protected:
    UNDERSPAN_KEEP virtual void OnDraw(CDesselView*, CDC*) {}
};

/// The tool that is active when no other is.
class UNDERSPAN_API CDrawToolNormal : public CDrawTool {
public:
    UNDERSPAN_KEEP explicit CDrawToolNormal(long mode = 0)
        : m_nMode(static_cast<std::int32_t>(mode)) {}
    UNDERSPAN_COPYABLE(CDrawToolNormal);

    std::int32_t m_nMode;
    CPoint m_anchor;
    std::array<std::int32_t, 3> m_modeWords{};
};

/// A saved state of a canvas.
class UNDERSPAN_API CDesselStateElement {
public:
    CDesselStateElement() = default;
    UNDERSPAN_COPYABLE(CDesselStateElement);
    virtual ~CDesselStateElement() = default;

    CDRect m_area;
    std::array<CVector, 2> m_vectors;
    CDPoint m_xyPoint;
    std::array<double, 8> m_numbers{};
    std::array<std::int32_t, 22> m_words{};
    std::array<BYTE, 2> m_bytes{};
};

/// The worker that finds what the mouse snaps to in a view. Here its work is empty.
class UNDERSPAN_API CMagnetThread : public CThreadWork {
public:
    CMagnetThread() = default;
    /// A new copy serves the same view, and is idle.
    UNDERSPAN_COPYABLE(CMagnetThread);
    ~CMagnetThread() override { WaitUntilIdle(); }

    UINT DoWork() override { return 0; }
    UNDERSPAN_KEEP void SetDesselView(CDesselView* view) { m_pView = view; }

    /// Not owned.
    CDesselView* m_pView = nullptr;
    CPoint m_mouse;
    CVector m_vSnapped;
    std::array<std::int32_t, 2> m_spareWords{};
};
