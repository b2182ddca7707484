// The crossing between Windows-1252 bytes and Qt's strings.
#include "Texte.h"

#include <QtTest>

#include <string>

using namespace lettrane;

class TestTexte : public QObject {
    Q_OBJECT

private slots:
    // Every byte comes back as itself, 0x80-0x9F included.
    void everyByteRoundTrips() {
        std::string octets;
        // The counter is an int because a char could not reach 256, and the loop would not end.
        for (int octet = 0; octet < 256; ++octet)
            octets += static_cast<char>(octet);
        const QString texte = fromWindows1252(octets);
        // One character for each byte, the NUL at the front included, so the conversion has to go
        // by length and not stop at a zero.
        QCOMPARE(texte.size(), 256);
        QVERIFY(toWindows1252(texte) == octets);
    }

    void characters_data() {
        QTest::addColumn<QString>("caracteres");
        QTest::addColumn<QByteArray>("octets");

        QTest::newRow("accented letters") << u"zéro à"_qs << QByteArray("z\xE9ro \xE0");
        QTest::newRow("euro sign and curly quote") << u"€’"_qs << QByteArray("\x80\x92");
        QTest::newRow("oe ligature and Y diaeresis") << u"œŸ"_qs << QByteArray("\x9C\x9F");
        QTest::newRow("unassigned byte 0x81") << u"\u0081"_qs << QByteArray("\x81");
        // The literal is cut in two because a hexadecimal escape takes all the hexadecimal digits
        // that follow: "\xA0000" would be a single escape, too large for a char.
        QTest::newRow("non-breaking space") << u"1\u00A0000"_qs
                                            << QByteArray("1\xA0"
                                                          "000");
    }

    void characters() {
        QFETCH(QString, caracteres);
        QFETCH(QByteArray, octets);
        const std::string attendus = octets.toStdString();
        QCOMPARE(fromWindows1252(attendus), caracteres);
        QVERIFY(toWindows1252(caracteres) == attendus);
    }

    // A character outside the code page is one "?", a surrogate pair too.
    void outsideTheCodePage() {
        QVERIFY(toWindows1252(u"1\u4E00,5"_qs) == "1?,5");
        // U+1F600 takes two UTF-16 units in a QString, yet must give one "?" and not two.
        QVERIFY(toWindows1252(u"\U0001F600x"_qs) == "?x");
        QVERIFY(toWindows1252(u"\u0152\u0153"_qs) == "\x8C\x9C");
    }
};

QTEST_MAIN(TestTexte)
#include "test_texte.moc"
