/// The entities of a drawing in space, and the state of their display. The host fills the fields;
/// nothing that a pointer names is owned.
#pragma once

#include "underspan/geometry/value_arrays.h"
#include "underspan/sibling_inline/dessel/draw_objects.h"
#include "underspan/sibling_inline/flag_word.h"

/// A body between two rows of points.
class UNDERSPAN_API CObVector3d : public CDrawObject {
public:
    /// A copy of `source`, unless that is NULL.
    UNDERSPAN_KEEP explicit CObVector3d(const CObVector3d* source = nullptr) {
        if (source) *this = *source;
    }

    UNDERSPAN_KEEP long GetEttKind() const override { return 8; }
    UNDERSPAN_KEEP void MirrorByPoint(CDPoint, CDPoint) override {}

    /// Row 0 or 1; any other index raises `CInvalidArgException`.
    UNDERSPAN_KEEP CVectorArray& GetvArr(long index) {
        underspan::CheckIndex(index, std::ssize(m_vArr));
        return m_vArr[index];
    }

    // Plain accessors of the fields below.
    UNDERSPAN_KEEP DWORD GetDataW() const { return m_dwDataW; }
    UNDERSPAN_KEEP void SetDataW(DWORD width) { m_dwDataW = width; }
    UNDERSPAN_KEEP DWORD GetDataL() const { return m_dwDataL; }
    UNDERSPAN_KEEP void SetDataL(DWORD length) { m_dwDataL = length; }
    UNDERSPAN_KEEP long GetTextureMapNumber() const { return m_nTextureMapNumber; }
    UNDERSPAN_KEEP void SetTextureMapNumber(long number) { m_nTextureMapNumber = number; }
    UNDERSPAN_KEEP double* GetPolygonVertexPointer() const { return m_pPolygonVertex; }
    UNDERSPAN_KEEP BYTE GetValue() const { return m_nValue; }
    UNDERSPAN_KEEP BYTE GetValueSub() const { return m_nValueSub; }
    UNDERSPAN_KEEP float GetHoleRadius() const { return m_fHoleRadius; }
    UNDERSPAN_KEEP DWORD& GetAttFlag() { return m_dwAttFlag; }
    UNDERSPAN_KEEP CObVector3d* GetVector3d() const { return m_pVector3d; }
    UNDERSPAN_KEEP DWORD* GetAttrArr() const { return m_pAttrArr; }
    UNDERSPAN_KEEP long GetTextureArrayNum() const { return m_nTextureArrayNum; }
    UNDERSPAN_KEEP DWORD GetRGB() const { return m_dwRGB; }
    UNDERSPAN_KEEP BYTE GetLucid() const { return m_nLucid; }

    DWORD m_dwDataW = 0;
    DWORD m_dwDataL = 0;
    double* m_pPolygonVertex = nullptr;
    BYTE m_nValue = 0;
    BYTE m_nValueSub = 0;
    float m_fHoleRadius = 0;
    DWORD m_dwAttFlag = 0;
    CObVector3d* m_pVector3d = nullptr;
    std::array<CVectorArray, 2> m_vArr;
    DWORD* m_pAttrArr = nullptr;
    long m_nTextureArrayNum = 0;
    DWORD m_dwRGB = 0;
    /// The transparency.
    BYTE m_nLucid = 0;
    long m_nTextureMapNumber = 0;
};

/// A group of bodies, in order and by name.
class UNDERSPAN_API CObVector3dMap {
public:
    /// The bodies in order, and by name, and the group that holds this one.
    UNDERSPAN_KEEP CPtrList* GetVector3dList() const { return &m_list; }
    UNDERSPAN_KEEP CMapStringToPtr* GetVector3dMap() const { return &m_byName; }
    UNDERSPAN_KEEP CObVector3dMap* GetParent() const { return m_pParent; }
    UNDERSPAN_KEEP void SetParent(CObVector3dMap* parent) { m_pParent = parent; }

    /// The whole flag word.
    UNDERSPAN_KEEP DWORD GetFlagSrc() const { return m_dwFlags; }
    UNDERSPAN_KEEP void SetFlagSrc(DWORD flags) { m_dwFlags = flags; }
    /// One bit of it, from 0 to 31; another number changes nothing and reads 0. A bit that is set
    /// reads as its own value, not as 1.
    UNDERSPAN_KEEP BOOL GetFlag(long bit) const { return m_dwFlags & underspan::BitMask(bit); }
    UNDERSPAN_KEEP void SetFlag(long bit, BOOL on) {
        m_dwFlags = underspan::WithBit(m_dwFlags, bit, on);
    }

private:
    // Hosts fill both through the const getters.
    mutable CPtrList m_list;
    mutable CMapStringToPtr m_byName;
    CObVector3dMap* m_pParent = nullptr;
    DWORD m_dwFlags = 0;
};

/// A mesh that is ready for display.
class UNDERSPAN_API CObGlObject : public CDrawObject {
public:
    UNDERSPAN_KEEP long GetEttKind() const override { return 15; }
    UNDERSPAN_KEEP void Move(double, double, double) override {}
    UNDERSPAN_KEEP void Rotate(const CDPoint&, const CDPoint&) override {}
    UNDERSPAN_KEEP void Mirror(double, int) override {}
    UNDERSPAN_KEEP void MirrorByPoint(CDPoint, CDPoint) override {}
    UNDERSPAN_KEEP void Serialize(CArchive&) override {}

    // Plain accessors of the fields below.
    UNDERSPAN_KEEP int GetFaceSetType() const { return m_nFaceSetType; }
    UNDERSPAN_KEEP int GetDrawStyle() const { return m_nDrawStyle; }
    UNDERSPAN_KEEP int GetVerticesNum() const { return m_nVerticesNum; }
    UNDERSPAN_KEEP int GetNormalVectorNum() const { return m_nNormalVectorNum; }
    UNDERSPAN_KEEP int GetNormalBinding() const { return m_nNormalBinding; }
    UNDERSPAN_KEEP int GetMaterialBinding() const { return m_nMaterialBinding; }
    UNDERSPAN_KEEP int GetCoordIndexNum() const { return m_nCoordIndexNum; }
    UNDERSPAN_KEEP long GetMaterialIndexNum() const { return m_nMaterialIndexNum; }
    UNDERSPAN_KEEP int GetFaceNum() const { return m_nFaceNum; }
    UNDERSPAN_KEEP CString GetKeyString() const { return m_sName; }

    int m_nFaceSetType = 0;
    int m_nDrawStyle = 0;
    int m_nVerticesNum = 0;
    int m_nNormalVectorNum = 0;
    int m_nNormalBinding = 0;
    int m_nMaterialBinding = 0;
    int m_nCoordIndexNum = 0;
    long m_nMaterialIndexNum = 0;
    int m_nFaceNum = 0;
    CString m_sName;
};

/// The lights of a view, as the host's own records.
class UNDERSPAN_API CLightingEffect {
public:
    UNDERSPAN_KEEP long GetSize() const { return m_lights.GetSize(); }

    CPtrArray m_lights;
};

/// A saved state of the host's graphics library.
class UNDERSPAN_API CGLStateInfo {
public:
    CGLStateInfo() = default;
    UNDERSPAN_COPYABLE(CGLStateInfo);
    virtual ~CGLStateInfo() = default;

    std::array<std::int32_t, 53> m_words{};
};
