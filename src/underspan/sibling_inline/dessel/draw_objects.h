/// The entities of a drawing, as records. Each kind reports a fixed number.
#pragma once

#include "underspan/geometry/vector.h"
#include "underspan/platform/window.h"
#include "underspan/sibling_inline/dessel/styles.h"

class CDesselView;

/// The base of every drawing entity.
class UNDERSPAN_API CDrawObject : public CObject {
public:
    enum TrackerState { normal, selected, active };

    /// The fixed number of the kind, such as 0 for a line and 4 for an arc.
    virtual long GetEttKind() const = 0;

    /// The name of the line type the entity is drawn in.
    UNDERSPAN_KEEP CString GetsLineType() const { return m_sLineType; }
    UNDERSPAN_KEEP void SetsLineType(const CString& name) { m_sLineType = name; }

    /// Deletes this object, which must have been made with `new`.
    UNDERSPAN_KEEP virtual void Remove() { delete this; }

    // Editing is the host's to supply: here these do nothing and give 0.
    virtual void MoveHandleTo(int, CDPoint) {}
    virtual HICON GetHandleCursor(int) { return nullptr; }
    virtual int HitTest(CDPoint, CDesselView*, int) { return 0; }
    virtual int GetHandleCount() { return 0; }
    virtual CDPoint GetHandle(int) { return {}; }
    virtual void DrawTracker(CDC*, TrackerState, CDesselView*) {}
    virtual void OnOpen(CDesselView*) {}
    virtual void OnEditProperties() {}
    virtual void Move(double, double, double) {}
    virtual void Rotate(const CDPoint&, const CDPoint&) {}
    virtual void Mirror(double, int) {}
    virtual void MirrorByPoint(CDPoint, CDPoint) {}
    UNDERSPAN_KEEP virtual void Rotate3d(const CVector&, const CVector&, const CDPoint&) {}

private:
    CString m_sLineType;
};

// A kind with an empty override of its own is one that the operation leaves as it is.

class UNDERSPAN_API CObLine : public CDrawObject {
public:
    UNDERSPAN_KEEP ~CObLine() override {}
    UNDERSPAN_KEEP long GetEttKind() const override { return 0; }

    CVector m_vStart;
    CVector m_vEnd;
};

class UNDERSPAN_API CObPolyLine : public CDrawObject {
public:
    UNDERSPAN_KEEP long GetEttKind() const override { return 1; }
};

class UNDERSPAN_API CObText : public CDrawObject {
public:
    UNDERSPAN_KEEP ~CObText() override {}
    UNDERSPAN_KEEP long GetEttKind() const override { return 2; }

    CVector m_vPosition;
    CString m_sText;
    TEXTSTYLE m_style;
};

/// A text of several lines.
class UNDERSPAN_API CObMText : public CDrawObject {
public:
    UNDERSPAN_KEEP long GetEttKind() const override { return 3; }
};

class UNDERSPAN_API CObArc : public CDrawObject {
public:
    UNDERSPAN_KEEP ~CObArc() override {}
    UNDERSPAN_KEEP long GetEttKind() const override { return 4; }

    CVector m_vCentre;
};

/// A filled quadrilateral.
class UNDERSPAN_API CObSolid : public CDrawObject {
public:
    UNDERSPAN_KEEP ~CObSolid() override {}
    UNDERSPAN_KEEP long GetEttKind() const override { return 5; }

    /// Corner 0 to 3; any other index raises `CInvalidArgException`.
    UNDERSPAN_KEEP CVector& GetP(long index) {
        underspan::CheckIndex(index, std::ssize(m_corners));
        return m_corners[index];
    }
    UNDERSPAN_KEEP CVector GetP(long index) const {
        underspan::CheckIndex(index, std::ssize(m_corners));
        return m_corners[index];
    }

    std::array<CVector, 4> m_corners;
};

class UNDERSPAN_API CObPoint : public CDrawObject {
public:
    UNDERSPAN_KEEP explicit CObPoint(long type = -1) : m_nType(type) {}
    UNDERSPAN_KEEP ~CObPoint() override {}

    UNDERSPAN_KEEP long GetEttKind() const override { return 6; }

    long m_nType;
    CVector m_vPosition;
};

class UNDERSPAN_API CObHatch : public CDrawObject {
public:
    UNDERSPAN_KEEP long GetEttKind() const override { return 7; }
};

/// A block placed in the drawing.
class UNDERSPAN_API CObInsert : public CDrawObject {
public:
    UNDERSPAN_KEEP long GetEttKind() const override { return 9; }
    UNDERSPAN_KEEP void MirrorByPoint(CDPoint, CDPoint) override {}
};

class UNDERSPAN_API CObDimension : public CDrawObject {
public:
    UNDERSPAN_KEEP ~CObDimension() override {}
    UNDERSPAN_KEEP long GetEttKind() const override { return 10; }
    UNDERSPAN_KEEP void MirrorByPoint(CDPoint, CDPoint) override {}

    std::array<CVector, 6> m_points;
    std::array<CString, 4> m_texts;
};

class UNDERSPAN_API CObEllipse : public CDrawObject {
public:
    UNDERSPAN_KEEP ~CObEllipse() override {}
    UNDERSPAN_KEEP long GetEttKind() const override { return 11; }
    UNDERSPAN_KEEP void MirrorByPoint(CDPoint, CDPoint) override {}

    std::array<CVector, 4> m_points;
};

/// Another application's embedded object.
class UNDERSPAN_API CObOleObj : public CDrawObject {
public:
    UNDERSPAN_KEEP long GetEttKind() const override { return 12; }
    UNDERSPAN_KEEP void Rotate(const CDPoint&, const CDPoint&) override {}
    UNDERSPAN_KEEP void Mirror(double, int) override {}
    UNDERSPAN_KEEP void MirrorByPoint(CDPoint, CDPoint) override {}
};

/// Numbered like the drawing objects, but not one of them.
class UNDERSPAN_API CObSymbol : public CObject {
public:
    UNDERSPAN_KEEP ~CObSymbol() override {}
    UNDERSPAN_KEEP long GetEttKind() const { return 13; }

    CVector m_vPosition;
    CString m_sText;
};

/// Numbered like the drawing objects, but not one of them.
class UNDERSPAN_API CObPlane : public CObject {
public:
    UNDERSPAN_KEEP ~CObPlane() override {}
    UNDERSPAN_KEEP long GetEttKind() const { return 14; }

    std::array<CVector, 4> m_corners;
};

/// The definition of a block's attribute.
class UNDERSPAN_API CObAttdef : public CDrawObject {
public:
    UNDERSPAN_KEEP long GetEttKind() const override { return 16; }
};

class UNDERSPAN_API COb3DFace : public CDrawObject {
public:
    UNDERSPAN_KEEP long GetEttKind() const override { return 17; }
};

class UNDERSPAN_API CObPicture : public CDrawObject {
public:
    /// A copy of `source`, unless that is NULL.
    UNDERSPAN_KEEP explicit CObPicture(const CObPicture* source = nullptr) {
        if (source) *this = *source;
    }

    UNDERSPAN_KEEP long GetEttKind() const override { return 18; }
    UNDERSPAN_KEEP void Move(double, double, double) override {}
    UNDERSPAN_KEEP void Rotate(const CDPoint&, const CDPoint&) override {}
    UNDERSPAN_KEEP void Mirror(double, int) override {}
    UNDERSPAN_KEEP void MirrorByPoint(CDPoint, CDPoint) override {}
    UNDERSPAN_KEEP void Serialize(CArchive&) override {}
};

class UNDERSPAN_API CObBSpline : public CDrawObject {
public:
    UNDERSPAN_KEEP long GetEttKind() const override { return 19; }
};
