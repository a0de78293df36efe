/*
 * Exits with 0 only if a 300 × 200 rectangle measures 1000 around and its named side 300.
 */
#include <underspan/underspan.h>

int main() {
    CTwinVectorArray outline;
    outline.SetFromRect({0, 0, 300, 200});
    outline[2].m_strInfo = "상면"_kr;
    return outline.GetLength() == 1000 && outline.GetHorLength("상면"_kr) == 300 ? 0 : 1;
}
