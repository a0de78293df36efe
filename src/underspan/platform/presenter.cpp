#include "underspan/platform/presenter.h"

#include <cstdio>
#include <vector>

using namespace underspan;

namespace {

/// Oldest first.
std::vector<Presenter*>& LivingPresenters() {
    static std::vector<Presenter*> presenters;
    return presenters;
}

}  // namespace

Presenter::Presenter() { LivingPresenters().push_back(this); }

Presenter::~Presenter() { std::erase(LivingPresenters(), this); }

Presenter* underspan::InstalledPresenter() {
    return LivingPresenters().empty() ? nullptr : LivingPresenters().back();
}

int AfxMessageBox(const CString& text, UINT type, UINT) {
    if (Presenter* presenter = InstalledPresenter()) {
        presenter->ShowMessage(text, type);
    } else {
        std::fprintf(stderr, "%s\n", ToUtf8(text).c_str());
    }
    return IDOK;
}
