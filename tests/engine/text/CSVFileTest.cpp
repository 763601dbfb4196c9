/*
 * Checks the rows that a CSVFile writes into a memory buffer, byte for byte in Shift_JIS, and that
 * a row refused by the device is reported as false.
 */
#include <QBuffer>

#include <gtest/gtest.h>

#include "engine/text/CSVFile.h"

namespace engine {
namespace {

TEST(CSVFile, QuotesCellsAndDoublesTheirQuotes) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CSVFile csv(buffer, Encoding("Shift_JIS"));
    csv.SetColumnCount(4);
    csv.Cell(0) = "a";
    csv.Cell(2) = "say \"hi\", then\nstop";
    csv.Cell(3) = QString::fromUtf8("日");
    ASSERT_TRUE(csv.WriteRow());
    // Clearing empties the cells but keeps the four columns, so the next row is three bare commas.
    // With no columns at all a row is only its line end.
    csv.ClearRow();
    EXPECT_EQ(csv.ColumnCount(), 4);
    ASSERT_TRUE(csv.WriteRow());
    csv.SetColumnCount(0);
    ASSERT_TRUE(csv.WriteRow());
    EXPECT_EQ(buffer.data().toStdString(),
              "\"a\",,\"say \"\"hi\"\", then\nstop\",\"\x93\xfa\"\r\n"
              ",,,\r\n"
              "\r\n");
}

TEST(CSVFile, ReportsADeviceThatRefusesTheRow) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadOnly);
    CSVFile csv(buffer, Encoding::Utf8());
    csv.SetColumnCount(1);
    csv.Cell(0) = "x";
    EXPECT_FALSE(csv.WriteRow());
}

}  // namespace
}  // namespace engine
