/*
 * Builds the application object on the first call and shares it afterwards.
 */
#include "underspan/platform/application.h"

CWinApp* AfxGetApp() {
    static CWinApp application;
    return &application;
}
