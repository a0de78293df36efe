// Emits the sibling classes' accessors and copy operations into the shared library.
#define UNDERSPAN_KEEP [[gnu::used]]

#include "underspan/sibling_inline/sibling_inline.h"

#define DEFINE_COPIES(Class)              \
    Class::Class(const Class&) = default; \
    Class& Class::operator=(const Class&) = default

// Routamo
DEFINE_COPIES(CClothoid);
DEFINE_COPIES(CContour);
DEFINE_COPIES(CIPRecord);
DEFINE_COPIES(CLineSplit);
DEFINE_COPIES(CLineSplitComplex);
DEFINE_COPIES(CLineSplitNormal);
DEFINE_COPIES(CLineSplitParabola);
DEFINE_COPIES(CListContour);
DEFINE_COPIES(CMeshListContour);
DEFINE_COPIES(CSlop);
DEFINE_COPIES(CVEarthLine);
DEFINE_COPIES(SimCom);
DEFINE_COPIES(simplex0);
DEFINE_COPIES(simplex2);

// Dessel
DEFINE_COPIES(CDesselStateElement);
DEFINE_COPIES(CDrawTool);
DEFINE_COPIES(CDrawToolNormal);
DEFINE_COPIES(CGLStateInfo);
DEFINE_COPIES(CLayerTerm);
DEFINE_COPIES(CMagnetThread);
DEFINE_COPIES(CObLType);
DEFINE_COPIES(CObLayer);
DEFINE_COPIES(CObStyle);
DEFINE_COPIES(CTextTerm);
DEFINE_COPIES(TEXTSTYLE);

// Pixhold
DEFINE_COPIES(CImage);
DEFINE_COPIES(CPicture);

// Tabulon
DEFINE_COPIES(CGridCtrlObject);
DEFINE_COPIES(CZtMatrixStr);

// Brimmoth
DEFINE_COPIES(CDrawPM);
DEFINE_COPIES(CDrawSection);
DEFINE_COPIES(CEpsillon);
DEFINE_COPIES(CLongColumn);
