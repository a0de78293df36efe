// Emits the sibling classes' accessors and copy operations into the shared library.
#define UNDERSPAN_KEEP [[gnu::used]]

#include "underspan/sibling_inline/sibling_inline.h"

#define DEFINE_COPIES(Class)              \
    Class::Class(const Class&) = default; \
    Class& Class::operator=(const Class&) = default

// Routamo
DEFINE_COPIES(CClothoid);
DEFINE_COPIES(CIPRecord);
DEFINE_COPIES(CLineSplitComplex);
DEFINE_COPIES(CLineSplitNormal);
DEFINE_COPIES(CLineSplitParabola);
DEFINE_COPIES(CSlop);
DEFINE_COPIES(CVEarthLine);
DEFINE_COPIES(CLineSplit);

// Dessel
DEFINE_COPIES(CDesselStateElement);
DEFINE_COPIES(CDrawTool);
DEFINE_COPIES(CDrawToolNormal);
DEFINE_COPIES(CGLStateInfo);
DEFINE_COPIES(CLayerTerm);
DEFINE_COPIES(CMagnetThread);
DEFINE_COPIES(CObLayer);
DEFINE_COPIES(CObLType);
DEFINE_COPIES(CObStyle);
DEFINE_COPIES(CTextTerm);
DEFINE_COPIES(TEXTSTYLE);

// Pixhold
DEFINE_COPIES(CImage);
DEFINE_COPIES(CPicture);

// Tabulon
DEFINE_COPIES(CGridCtrlObject);
