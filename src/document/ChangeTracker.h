#pragma once
// Whether the document holds changes that are not in a file: the tracker remembers what the
// document held when it was last opened, saved or started anew ("Neu"), and compares.
//
// It compares contents instead of counting edits, so no command that changes the document (field
// editor, records, picture work, print shift) can forget to report it, and an edit taken back counts
// as no change. Compared is what a form file keeps: image, reference points and their millimetres,
// print shift, fields and records; not the selections, nor the stacking order of the fields (a click
// that brings a field to the front changes nothing the user would save).

#include "document/FormDocument.h"

#include <cstdint>
#include <vector>

class ChangeTracker {
public:
    // The document as it is now is the one in its file (after open, save, "Neu", and at start).
    void remember(const FormDocument& doc);
    // The document differs from what was last remembered.
    bool hasChanges(const FormDocument& doc) const;

private:
    struct Snapshot {
        uint64_t image = 0;   // digest of size, depth, colour table and pixels
        Point point1, point2;
        double mm[4] = {};
        double shift[2] = {};
        std::vector<FieldDef> fields;
        std::vector<Record> records;
        SourcePdf sourcePdf;
    };
    static Snapshot take(const FormDocument& doc);
    Snapshot saved_;
};

// A digest of what a picture shows: size, depth, colour table and the pixels of every row (not the
// padding at the end of a row). Two pictures with the same digest are, for all practical purposes,
// the same picture.
uint64_t imageDigest(const Bitmap& d);
