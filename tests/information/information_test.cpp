// The information pages: which texts are kinds, a file read whole or not at all, the app's own file, and
// a page's note, entries (the FAQ's folding one by one), snapshot line and contact link.

#include "test_support.h"

#include "app/information/information_screen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

QStringList titles(const QList<InformationEntry> &entries)
{
    QStringList result;
    for (const InformationEntry &entry : entries)
        result << entry.title;
    return result;
}

QString writeFile(QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("WebsiteInformation.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

TEST(InformationKinds, OnlyTheThreeExactKeysAreKinds)
{
    EXPECT_EQ(informationKindFromText(QStringLiteral("faq")), InformationKind::faq);
    EXPECT_EQ(informationKindFromText(QStringLiteral("dmca")), InformationKind::dmca);
    for (const char *text : {"FAQ", "Faq", "privacy ", "", "terms"})
        EXPECT_EQ(informationKindFromText(QString::fromLatin1(text)), std::nullopt) << text;
    EXPECT_EQ(informationTitle(InformationKind::dmca), QStringLiteral("DMCA & Copyright"));
}

TEST(InformationFile, IsReadWholeOrNotAtAll)
{
    const QByteArray onlyFaq = R"({"faq": [{"title": "A", "text": "a", "extra": 1}, {"title": "B", "text": "b"}],
                                   "other": [{"title": "X", "text": "x"}]})";
    EXPECT_EQ(titles(informationEntries(onlyFaq, InformationKind::faq)), (QStringList{"A", "B"}));
    EXPECT_TRUE(informationEntries(onlyFaq, InformationKind::privacy).isEmpty());

    // One bad entry anywhere empties every page.
    for (const QByteArray &bad : {QByteArray(R"({"faq": [{"title": "A", "text": "a"}], "dmca": [{"title": "D"}]})"),
                                  QByteArray(R"({"faq": [{"title": "A", "text": 3}]})"),
                                  QByteArray(R"({"faq": [{"title": "A", "text": "a"}], "privacy": {}})"),
                                  QByteArray(R"({"faq": ["A"]})"), QByteArray("[]"), QByteArray("{not json")}) {
        for (InformationKind kind : {InformationKind::faq, InformationKind::privacy, InformationKind::dmca})
            EXPECT_TRUE(informationEntries(bad, kind).isEmpty()) << bad.constData();
    }
    EXPECT_TRUE(loadInformationEntries(InformationKind::faq, QStringLiteral("/nonexistent/file.json")).isEmpty());

    // The app's own file decodes, with entries on every page.
    for (InformationKind kind : {InformationKind::faq, InformationKind::privacy, InformationKind::dmca})
        EXPECT_FALSE(loadInformationEntries(kind).isEmpty()) << informationRawValue(kind).toStdString();
}

TEST(InformationScreenTest, TheFaqFoldsItsEntriesOneByOne)
{
    QTemporaryDir dir;
    const QString path = writeFile(
        dir, R"({"faq": [{"title": "A", "text": "a"}, {"title": "A", "text": "a"}, {"title": "B", "text": "b"}],
                 "privacy": [{"title": "", "text": "untitled"}]})");
    QList<QUrl> opened;
    const InformationScreen::Services services{QStringLiteral("help@orvane.example"),
                                               QUrl(QStringLiteral("mailto:help@orvane.example")),
                                               [&](const QUrl &url) { opened << url; }, path};
    InformationScreen faq(services, InformationKind::faq);
    EXPECT_EQ(faq.title(), QStringLiteral("Frequently Asked Questions"));
    EXPECT_FALSE(faq.largeTitle());
    EXPECT_TRUE(faq.noteIsWarning());
    EXPECT_FALSE(faq.note().isEmpty());
    EXPECT_EQ(InformationScreen::snapshot(), QStringLiteral("Website information \u00b7 snapshot 20 October 2026"));
    const auto expanded = [&] {
        QList<bool> result;
        for (const InformationRow &row : faq.entries()->items())
            result << row.expanded;
        return result;
    };
    ASSERT_EQ(faq.entries()->items().size(), 3); // a repeated entry keeps its own row
    EXPECT_EQ(expanded(), (QList<bool>{false, false, false}));
    faq.toggle(faq.entries()->items()[1].key);
    EXPECT_EQ(expanded(), (QList<bool>{false, true, false}));
    faq.toggle(faq.entries()->items()[1].key);
    EXPECT_EQ(expanded(), (QList<bool>{false, false, false}));

    EXPECT_EQ(faq.contactText(), QStringLiteral("Contact: help@orvane.example"));
    faq.openContact();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("mailto:help@orvane.example"))});

    // The privacy page's note is not a warning; its entries are open; the DMCA page has no note and, in a
    // file without its key, no entries.
    InformationScreen privacy(services, InformationKind::privacy);
    EXPECT_FALSE(privacy.noteIsWarning());
    EXPECT_FALSE(privacy.note().isEmpty());
    ASSERT_EQ(privacy.entries()->items().size(), 1);
    EXPECT_TRUE(privacy.entries()->items()[0].expanded);
    EXPECT_TRUE(privacy.entries()->items()[0].title.isEmpty());
    InformationScreen dmca(services, InformationKind::dmca);
    EXPECT_TRUE(dmca.note().isEmpty());
    EXPECT_TRUE(dmca.entries()->items().isEmpty());

    // Without a usable address there is no link to open.
    InformationScreen noContact({QString(), QUrl(), [&](const QUrl &url) { opened << url; }, path},
                                InformationKind::dmca);
    EXPECT_FALSE(noContact.hasContact());
    noContact.openContact();
    EXPECT_EQ(opened.size(), 1);
}
