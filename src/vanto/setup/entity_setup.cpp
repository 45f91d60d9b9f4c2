#include "vanto/setup/entity_setup.h"

#include <list>

namespace vanto {
namespace {

const QString collectionRunKey = "HH_InvoiceWithCollectionRun";
const QString amountPaidKey = "HH_UseDisableAmtPaid";

/// One range for each character of `suffixes`, or a single one when there is none.
struct RangeFamily {
    const char* key;
    const char* title;
    const char* module;
    const char* suffixes = "";
};

const std::vector<RangeFamily> numberRanges{
    {"ItmGrp", "Item Group", "IN"},
    {"ItmCat", "Item Category", "IN"},
    {"ItmBrn", "Item Brand", "IN"},
    {"ItmMod", "Item Model", "IN"},
    {"CusGrp", "Customer Group", "AR", "ABCD"},
    {"SupGrp", "Supplier Group", "AP", "AB"},
};

const std::vector<RangeFamily> textRanges{
    {"ItmExt", "Item Extra Field", "IN", "1234"},
    {"CusExt", "Customer Extra Field", "AR", "1234"},
    {"SupExt", "Supplier Extra Field", "AP", "1234"},
};

/// Stored under its key followed by "F" and by "T".
template <class Bound>
struct Range {
    QString key;
    QString module;
    Bound from;
    Bound to;
};

class EntitySetup : public Dialog {
public:
    EntitySetup(Context& context, QString entity)
        : Dialog(context, "TKXEntitiesSetup", "Entity Setup"), entity_(std::move(entity)),
          collectionRun_(read<int>(collectionRunKey, "0") != 0),
          disablesAmountPaid_(read<int>(amountPaidKey, "0") != 0)
    {
        Field& amountPaid = checkBox("Disable amount paid", disablesAmountPaid_);
        amountPaid.visibleWhen([this] { return collectionRun_; });
        setBody(tabs({
            tab("General", Stack{group("Rovendo", Stack{checkBox("Download Collection Run", collectionRun_),
                                                        amountPaid}),
                                 stretch}),
            tab("Group", Row{rangeFields(numberRanges, numbers_, Picture::of(core::Type::Integer)),
                             rangeFields(textRanges, texts_, "@s10")}),
        }));
        setButtons({}, Row{okButton(), cancelButton()});
        onOk([this] { db().transact([this] { store(); }); });
    }

private:
    template <class T>
    T read(const QString& key, const QString& fallback) const
    {
        const QString text = suite::GETENTCONFIG(db(), entity_, key, fallback);
        if constexpr (std::is_same_v<T, int>)
            return text.toInt();
        else
            return text.left(10);
    }

    template <class Bound>
    Fields rangeFields(const std::vector<RangeFamily>& families, std::list<Range<Bound>>& ranges,
                       const Picture& picture)
    {
        Fields fields;
        for (const RangeFamily& family : families) {
            const QString suffixes = family.suffixes;
            for (qsizetype i = 0; i < std::max<qsizetype>(suffixes.size(), 1); ++i) {
                const QString key = family.key + suffixes.mid(i, 1);
                const QString title = (family.title + (' ' + suffixes.mid(i, 1))).trimmed();
                ranges.push_back(
                    {key, family.module, read<Bound>(key + 'F', "0"), read<Bound>(key + 'T', "9999999")});
                fields.add("From " + title + " :",
                           Row{entry(ranges.back().from, picture), label("to"),
                               entry(ranges.back().to, picture).named("To " + title)});
            }
        }
        return fields;
    }

    void forEachRange(const auto& visit)
    {
        std::ranges::for_each(numbers_, visit);
        std::ranges::for_each(texts_, visit);
    }

    void check() override
    {
        forEachRange([this](auto& range) {
            if (range.from > range.to)
                refuse(range.from);
        });
    }

    void store()
    {
        const auto write = [this](const QString& key, const Value& value, const QString& module) {
            suite::SETENTCONFIG(db(), entity_, key, value.toString(), module);
        };
        write(collectionRunKey, collectionRun_ ? 1 : 0, "SCM");
        write(amountPaidKey, collectionRun_ && disablesAmountPaid_ ? 1 : 0, "SCM");
        forEachRange([&](const auto& range) {
            write(range.key + 'F', range.from, range.module);
            write(range.key + 'T', range.to, range.module);
        });
    }

    QString entity_;
    bool collectionRun_;
    bool disablesAmountPaid_;
    /// Lists, because the fields hold the addresses of the bounds.
    std::list<Range<int>> numbers_;
    std::list<Range<QString>> texts_;
};

} // namespace

Response editEntitySetup(Context& context, const QString& entity)
{
    return EntitySetup(context, entity).run();
}

void openEntitySetupBeside(Context& context, const QString& entity)
{
    const auto own = std::make_shared<Context>(context.db(), context.login());
    ui::Window::runBeside(std::make_unique<EntitySetup>(*own, entity), own);
}

} // namespace vanto
