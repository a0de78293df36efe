#pragma once

#include "underspan/geometry/vector.h"

/// An axis-parallel box given by two opposite corners: the extent of a drawing.
class UNDERSPAN_API CCube {
public:
    CCube() = default;
    CCube(const CVector& first, const CVector& second) : m_vFirst(first), m_vSecond(second) {}
    CCube(const CCube&) = default;
    CCube& operator=(const CCube&) = default;
    virtual ~CCube() = default;

    CVector m_vFirst;
    CVector m_vSecond;
};
