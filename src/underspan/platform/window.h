/// Windows as models: they hold state and take messages, but have no screen of their own.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "underspan/platform/object.h"
#include "underspan/platform/pixels.h"
#include "underspan/platform/text.h"

#ifndef _WIN32
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr UINT SWP_NOSIZE = 1;
inline constexpr UINT SWP_NOMOVE = 2;
// How a text lies in its rectangle; with none of them, from the top left in several lines.
inline constexpr UINT DT_CENTER = 1;
inline constexpr UINT DT_VCENTER = 4;
inline constexpr UINT DT_SINGLELINE = 32;
#endif

class CWnd;

/// Sends one message to one member function.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    void (*handle)(CWnd& window);
};

/// The messages that a window class handles; the rest go on to its base's map, if any.
struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    std::span<const AFX_MSGMAP_ENTRY> entries;
};

namespace underspan {

/// The bytes of a picture file, and the rectangle that the picture is to fill.
struct PaintedPicture {
    std::vector<BYTE> bytes;
    CRect area;
};

}  // namespace underspan

/// What a window paints on. It lists what it is given, for a presenter to show.
class UNDERSPAN_API CDC : public CObject {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    /// TRUE when the surface took the picture.
    virtual BOOL DrawPicture(std::span<const BYTE> bytes, const CRect& area);
    /// Oldest first.
    const std::vector<underspan::PaintedPicture>& GetPictures() const { return m_pictures; }

private:
    std::vector<underspan::PaintedPicture> m_pictures;
};

class UNDERSPAN_API CWnd : public CObject {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    /// Drops the messages that were posted but not yet dispatched.
    ~CWnd() override;

    /// The window's handle, which no other window ever gets.
    HWND GetSafeHwnd() const { return m_hWnd; }

    /// Hands every posted message to `WindowProc`, oldest first, on the calling thread.
    void DispatchPostedMessages();

    /// Receives the window's messages. The default calls the handler that the message map names.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    /// The message map of the object's class, and that of this class, which is empty.
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
    static const AFX_MSGMAP* GetThisMessageMap();

    /// Has the window paint itself on `surface`, by sending it WM_PAINT.
    void Paint(CDC& surface);
    /// The surface of the running `Paint`, or NULL outside one.
    CDC* GetPaintSurface() const { return m_paintSurface; }
    /// Notes that the window must be painted again; the next `Paint` settles that.
    void Invalidate() { m_needsPainting = true; }
    bool NeedsPainting() const { return m_needsPainting; }

    /// The title of a dialog, or the label of a control.
    void SetWindowText(const CString& text) { m_windowText = text; }
    void GetWindowText(CString& text) const { text = m_windowText; }

    /// Lets the window take input, or stops it. TRUE when it was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const { return m_windowEnabled; }

    /// NULL for a top-level window. A parent must outlive its part in that role.
    CWnd* GetParent() const { return m_parentWindow; }
    void SetParent(CWnd* parent) { m_parentWindow = parent; }

    /// The window's rectangle in screen pixels; empty at (0, 0) until it is placed.
    void GetWindowRect(CRect* rect) const;
    /// Moves and sizes the window, except as SWP_NOMOVE and SWP_NOSIZE say. Always TRUE.
    /// Models are not stacked, so `insertAfter` has no effect.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);

    /// The position of SB_HORZ or SB_VERT, in pixels. The setter returns the previous one.
    int SetScrollPos(int bar, int position, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const { return m_scrollPosition[bar == SB_VERT]; }

    /// The control with this id, or NULL. A dialog has controls only while it is open.
    CWnd* GetDlgItem(int id) const;
    /// Sets the label of a control, if there is one with this id.
    void SetDlgItemText(int id, const CString& text);
    /// Makes this window stand for the control `id` of `parent`, and gives it that control's
    /// label. FALSE when there is no such control.
    BOOL SubclassDlgItem(int id, CWnd* parent);

    /// For `SetWindowPos`: in front of all other windows.
    static const CWnd wndTop;

    const HWND m_hWnd;

protected:
    /// The controls by id; not owned.
    std::map<int, CWnd*> m_controlWindows;

private:
    CWnd* m_parentWindow = nullptr;
    CDC* m_paintSurface = nullptr;
    CString m_windowText;
    CRect m_windowRect;
    int m_scrollPosition[2] = {};
    bool m_windowEnabled = true;
    bool m_needsPainting = false;
};

/// A control in which the user types text.
class UNDERSPAN_API CEdit : public CWnd {
public:
    CRuntimeClass* GetRuntimeClass() const override;
};

namespace underspan {

/// Queues a message for a window; any thread may. FALSE when the window does not exist.
UNDERSPAN_API BOOL PostWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace underspan
