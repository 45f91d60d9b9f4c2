// The masters whose rows are a code and a name.

#include "books/records/company.h"
#include "suite/masters/masters.h"
#include "suite/windows.h"

namespace suite {
namespace {

using namespace vocabulary;

// What tells one code-and-name master from another. The columns are held as pointers to members,
// so the same form and list can bind the two fields of whichever row type R is.
template <class R>
struct CodeList {
    const char* title;
    const char* codeTitle;
    QString R::*code;
    const char* nameTitle;
    QString R::*name;
};

// These stand at namespace scope because CodeForm and browse take them by reference as template
// arguments, which needs objects with static storage.
constexpr CodeList<books::KXSite> sites{"Sites", "Site ID", &books::KXSite::SiteID, "Description",
                                        &books::KXSite::Description};
constexpr CodeList<books::KXCountry> countries{"Countries", "Code", &books::KXCountry::COUNTRYID, "Name",
                                               &books::KXCountry::NAME_};
constexpr CodeList<books::KXXRType> rateTypes{"Exchange Rate Types", "XR Type", &books::KXXRType::XRType,
                                              "Description", &books::KXXRType::Description};

template <class R, const CodeList<R>& kind>
class CodeForm : public Form<R> {
public:
    CodeForm(Context& context, Request request, R row)
        : Form<R>(context, 'f' + R::table().name, request, std::move(row))
    {
        // The base class depends on R, so its members are reached through this->; without it the
        // compiler would not look for them there.
        R& edited = this->record();
        this->setBody(Fields{{QString(kind.codeTitle) + ':',
                              this->entry(edited.*kind.code).upperCase().required().readOnly([this] {
                                  // A stored row keeps its code; the field can be typed in only
                                  // while the row is new.
                                  return !this->isNew();
                              })},
                             {QString(kind.nameTitle) + ':', this->entry(edited.*kind.name)}});
    }
};

template <class R, const CodeList<R>& kind>
std::optional<R> browse(Context& context, Request request = Request::None)
{
    Browse<R> list(context, 'T' + R::table().name, kind.title, request);
    list.setRights("Access|Insert|Change|Delete");
    // The word template is needed because the type of list depends on R; without it the < would be
    // read as less-than.
    list.setCommands(list.template editedIn<CodeForm<R, kind>>().needRights(WhenMissing::Disable));
    list.rows().column(kind.codeTitle, kind.code);
    list.rows().column(kind.nameTitle, kind.name);
    list.rows().height(12);
    return list.run();
}

} // namespace

void browseSites(Context& context)
{
    // No request is passed, so this opens the master itself, and the returned optional is dropped.
    browse<books::KXSite, sites>(context);
}

void browseCountries(Context& context)
{
    browse<books::KXCountry, countries>(context);
}

std::optional<books::KXXRType> TKXXRTYPE(Context& context, Request request)
{
    return browse<books::KXXRType, rateTypes>(context, request);
}

} // namespace suite
