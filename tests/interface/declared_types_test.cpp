// Hosts port code written against the published declarations, so the types of the public fields,
// comparisons and framework slots are part of the interface: these assertions fail to compile
// when one of them changes.
#include <type_traits>

#include "underspan/underspan.h"

namespace underspan::test {
namespace {

// The exact shape of a comparison member: const, taking its own class by const reference and
// returning BOOL. BOOL is an integer type in the Windows headers, so a member returning bool would
// convert freely in most expressions and yet be a different type here.
template <class Owner>
using Comparison = BOOL (Owner::*)(const Owner&) const;

// Taking the address needs one unambiguous member of each name, so a second overload of either
// operator stops the build. An operator inherited from a base has the base's class in its pointer
// type, which makes the result false: Owner has to declare both itself.
template <class Owner>
constexpr bool kComparesToBool =
    std::conjunction_v<std::is_same<decltype(&Owner::operator==), Comparison<Owner>>,
                       std::is_same<decltype(&Owner::operator!=), Comparison<Owner>>>;

// These classes each need a pair of operators of their own to pass; a pair inherited from a common
// base would not match.
static_assert(kComparesToBool<CTwinVector>);
static_assert(kComparesToBool<CExPileData>);
static_assert(kComparesToBool<CPileData>);
static_assert(kComparesToBool<CMatrixStr>);
// Each array instance is named separately because the operators of a template belong to the
// instance: the pointer type holds CSimpleTypedArray<double>, say, and not the bare template.
static_assert(kComparesToBool<CSimpleTypedArray<CTwinVector>>);
static_assert(kComparesToBool<CSimpleTypedArray<double>>);
static_assert(kComparesToBool<CSimpleTypedArray<long>>);
static_assert(kComparesToBool<CSimpleTypedArray<CDPoint>>);
static_assert(kComparesToBool<CSimpleTypedArray<CVector>>);

// The arrays derived from the instances compare through them.
template <class Array>
constexpr bool kArrayComparesToBool =
    std::conjunction_v<std::is_same<decltype(Array() == Array()), BOOL>,
                       std::is_same<decltype(Array() != Array()), BOOL>>;

// A member pointer would name the base instance for these classes, so the result type of the whole
// expression is tested instead. The operands of decltype are not evaluated: no array is built, but
// each class must still be default constructible.
static_assert(kArrayComparesToBool<CDoubleArray>);
static_assert(kArrayComparesToBool<CLongArray>);
static_assert(kArrayComparesToBool<CDPointArray>);
static_assert(kArrayComparesToBool<CVectorArray>);
static_assert(kArrayComparesToBool<CTwinVectorArray>);

// Fixed-size fields are C arrays, so that they decay to pointers as hosts expect.
static_assert(std::is_same_v<decltype(CTwinVector::m_dExtra), double[3]>);
// The bounds are part of the type, in this order: BOOL[4][2] holds as many flags and would still
// fail. The last flag is [1][3].
static_assert(std::is_same_v<decltype(CTwinVector::m_bSelected), BOOL[2][4]>);

static_assert(std::is_same_v<decltype(CApsData::m_dCTCMain), double[2]>);
static_assert(std::is_same_v<decltype(CApsData::m_dCTCSup), double[2]>);
static_assert(std::is_same_v<decltype(CApsData::m_dDiaMain1), double[2]>);
static_assert(std::is_same_v<decltype(CApsData::m_dDiaMain2), double[2]>);
static_assert(std::is_same_v<decltype(CApsData::m_dDiaMain3), double[2]>);
static_assert(std::is_same_v<decltype(CApsData::m_dDiaSup1), double[2]>);
static_assert(std::is_same_v<decltype(CApsData::m_dDiaSup2), double[2]>);

// Naming the member inside decltype gives its declared type without decay to a pointer, so a
// changed length fails, and so does a std::array of the same length.
static_assert(std::is_same_v<decltype(CExPileData::m_dPileEtc), double[10]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dSpc), double[11]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dPhcSection), double[6]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dPhcAllow), double[6]>);
static_assert(std::is_same_v<decltype(CExPileData::m_nOption), int[3]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dDesign), double[2]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dPileExtra), double[2]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dExtra), double[5]>);
static_assert(std::is_same_v<decltype(CExPileData::m_nExtra), int[2]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dFactor), double[8]>);
// One hundred rows of three, contiguous in memory, with [99][2] as the last number.
static_assert(std::is_same_v<decltype(CExPileData::m_dTableOrg), double[100][3]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dTableSide), double[100][3]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dHyuntaDiaMain), double[3]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dHyuntaCover), double[3]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dHyuntaQtyMain), double[3]>);
static_assert(std::is_same_v<decltype(CExPileData::m_dHyuntaSub), double[5]>);

// Reached through the m_pRebar pointer of a record, so these sizes are checked on the class that
// it points to.
static_assert(std::is_same_v<decltype(CExPileDataRebar::m_dMainTier), double[5][3]>);
static_assert(std::is_same_v<decltype(CExPileDataRebar::m_dHoop), double[6][2]>);
static_assert(std::is_same_v<decltype(CExPileDataRebar::m_dCrossTie), double[10]>);

static_assert(std::is_same_v<decltype(CPileData::m_dPileValueArr), double[100]>);
static_assert(std::is_same_v<decltype(CPileData::m_dFactor), double[8]>);
static_assert(std::is_same_v<decltype(CPileData::m_dDesign), double[2]>);
static_assert(std::is_same_v<decltype(CPileData::m_dTableOrg), double[100][3]>);
static_assert(std::is_same_v<decltype(CPileData::m_dTableSide), double[100][3]>);
static_assert(std::is_same_v<decltype(CPileData::m_dHyuntaDiaMain), double[3]>);
static_assert(std::is_same_v<decltype(CPileData::m_dHyuntaCover), double[3]>);
static_assert(std::is_same_v<decltype(CPileData::m_dHyuntaQtyMain), double[3]>);
static_assert(std::is_same_v<decltype(CPileData::m_dPhcSection), double[6]>);
static_assert(std::is_same_v<decltype(CPileData::m_dPhcAllow), double[6]>);

static_assert(std::is_same_v<decltype(CBoringData::m_dGube), double[4]>);

static_assert(std::is_same_v<decltype(CTwinVectorArray::m_xySnap), CDPoint>);

// The pile calculator takes a record as well as another calculator.
static_assert(std::is_same_v<decltype(static_cast<CExPileApp& (CExPileApp::*)(const CExPileData&)>(
                                 &CExPileApp::operator=)),
                             CExPileApp& (CExPileApp::*)(const CExPileData&)>);

// The framework object's slots, which derived classes can override.
static_assert(
    std::is_same_v<decltype(&CObject::GetRuntimeClass), CRuntimeClass* (CObject::*)() const>);
// Constness is part of a member pointer's type, but being virtual is not. These lines would still
// pass if the functions stopped being virtual; the struct below covers that.
static_assert(std::is_same_v<decltype(&CObject::AssertValid), void (CObject::*)() const>);
static_assert(std::is_same_v<decltype(&CObject::Dump), void (CObject::*)(CDumpContext&) const>);

// The definition is itself the check: override compiles only where the base function is virtual
// and its signature agrees, so no object of this type has to be made.
struct OverridesEverySlot : CObject {
    CRuntimeClass* GetRuntimeClass() const override { return nullptr; }
    void AssertValid() const override {}
    void Dump(CDumpContext&) const override {}
};

/// The names of a run-time class and of its bases, nearest first.
std::vector<std::string> ClassChain(const CObject& object) {
    std::vector<std::string> names;
    // Each record points to that of its base, and the walk ends at the null base pointer of the
    // root. A null record to begin with gives an empty list.
    for (const CRuntimeClass* known = object.GetRuntimeClass(); known;
         known = known->m_pBaseClass) {
        // The name is copied into a string, so that chains compare by their text and not by the
        // addresses of the names.
        names.emplace_back(known->m_lpszClassName);
    }
    return names;
}

// The library's own classes add no record to the chain: a CDialogShoeJewon reports CDialog first,
// and a CExPileApp reports CObject.
TEST(RunTimeClass, IsTheNearestFrameworkClass) {
    using Chain = std::vector<std::string>;
    EXPECT_EQ(ClassChain(CExPileApp()), Chain({"CObject"}));
    EXPECT_EQ(ClassChain(CApsData()), Chain({"CObject"}));
    EXPECT_EQ(ClassChain(CTwinVectorArray()), Chain({"CPtrArray", "CObject"}));
    EXPECT_EQ(ClassChain(CDPointArray()), Chain({"CPtrArray", "CObject"}));
    EXPECT_EQ(ClassChain(OwnedRecords<CRebar>()), Chain({"CObArray", "CObject"}));
    EXPECT_EQ(ClassChain(CStringArray()), Chain({"CStringArray", "CObject"}));
    EXPECT_EQ(ClassChain(CDialogShoeJewon()), Chain({"CDialog", "CWnd", "CObject"}));
    EXPECT_EQ(ClassChain(CEdit()), Chain({"CEdit", "CWnd", "CObject"}));
    // Every object of a class shares one record.
    EXPECT_EQ(CShoeBox().GetRuntimeClass(), CPileData().GetRuntimeClass());
}

TEST(PileCalculator, TakesARecordAsItsOwnAssignmentDoes) {
    CExPileData record;
    record.m_dDia = 600;
    record.m_dHeightPileTop = 250;
    // The last entry of the table, and below it the last of the hoops, so that a copy which stops
    // short is noticed.
    record.m_dTableOrg[99][2] = 7;
    // Relies on a default-constructed record already holding a rebar object.
    record.m_pRebar->m_dHoop[5][1] = 300;

    CExPileApp calculator;
    // Keeping the result as a reference lets the next line compare addresses: the assignment must
    // return the calculator itself and not a copy.
    CExPileApp& result = (calculator = record);
    EXPECT_EQ(&result, &calculator);
    EXPECT_EQ(calculator.m_dDia, 600);
    // The record's 250 does not come across with the other values; the calculator reads 100 after
    // the assignment.
    EXPECT_EQ(calculator.m_dHeightPileTop, 100);
    EXPECT_EQ(calculator.m_dTableOrg[99][2], 7);
    EXPECT_EQ(calculator.m_pRebar->m_dHoop[5][1], 300);
    // The hoop value is equal but the pointers differ: the rebar is copied into a separate object,
    // so a later change to one side's hoops does not show in the other's.
    EXPECT_NE(calculator.m_pRebar, record.m_pRebar);
}

}  // namespace
}  // namespace underspan::test
