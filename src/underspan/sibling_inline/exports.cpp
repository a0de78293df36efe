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
