#pragma once
// A folder held in memory for the file layer.
//
// While an image is in use on a thread (Ordnerabbild_verwenden), the file layer
// serves some of that thread's calls that name a file of the image's folder from the
// image: which, and which always reach the disk, Datei.h says under "Folder images".
// A name the image does not hold is looked up on the disk as usual. An image taken to
// be written (`schreibend`) also takes that thread's writes of a file of its folder:
// nothing reaches the disk, and a later read sees what was written. An image of the
// whole folder (`ganz`: a folder the game makes anew, whose files are all the image's)
// answers for a name it does not hold too: no such file is there, and the disk is not
// looked at.
//
// So a save turns the game into bytes without waiting for the disk, and its
// files go to the disk later as a whole, on another thread; and a load reads
// each file of a save once, checks it and serves the units' reads from the same
// bytes. Names are matched as the file layer matches them: the exact name first,
// else without regard to case; a file written again keeps its first spelling.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Abbilddatei {
    std::string name;          // the folder entry (Windows-1252)
    std::string bytes;         // the whole file
    std::int64_t zeit_ns = 0;  // when it last changed on the disk (read images), 0 when written
};

class Ordnerabbild {
public:
    // `ordner` is the folder as the game names it (any separator and case, no trailing one
    // needed).
    Ordnerabbild(const std::string& ordner, bool schreibend, bool ganz = false);
    const std::string& ordner() const { return ordner_; }
    bool schreibend() const { return schreibend_; }
    bool ganz() const { return ganz_; }
    // The file of that name; nullptr when the image holds none.
    const Abbilddatei* finden(std::string_view name) const;
    // Puts the bytes in the image: under the spelling of a file it holds by that name (for an
    // image read from the disk: of exactly that name), else as a new file.
    void setzen(std::string_view name, std::string bytes, std::int64_t zeit_ns = 0);
    const std::vector<Abbilddatei>& dateien() const { return dateien_; }
    // Hands the files over (the image is empty afterwards).
    std::vector<Abbilddatei> nehmen();
    // The file named by a path of the image's folder (nullptr when the path lies elsewhere or
    // the image holds no such file), and the name a path of that folder gives (empty for a path
    // elsewhere).
    const Abbilddatei* datei_fuer(const std::string& pfad) const;
    std::string name_fuer(const std::string& pfad) const;

private:
    std::string ordner_, schluessel_;
    bool schreibend_, ganz_;
    std::vector<Abbilddatei> dateien_;
};

// While it lives, the file layer sees the image's folder on this thread through the image
// (see above); images in use nest, the innermost answers.
class Ordnerabbild_verwenden {
public:
    explicit Ordnerabbild_verwenden(Ordnerabbild& abbild);
    ~Ordnerabbild_verwenden();
    Ordnerabbild_verwenden(const Ordnerabbild_verwenden&) = delete;
    Ordnerabbild_verwenden& operator=(const Ordnerabbild_verwenden&) = delete;

private:
    Ordnerabbild* vorher_;
};

// For the file layer: the file of the image in use on this thread that the path names; nullptr
// when there is none.
const Abbilddatei* Ordnerabbild_datei(const std::string& pfad);
// For the file layer: true when the path names a file of the folder of an image of the whole
// folder in use on this thread (one the image does not hold is not there).
bool Ordnerabbild_ganz(const std::string& pfad);
// For the file layer: a write the image in use takes. False when the path is not the image's to
// write (then the write goes to the disk); `gut` tells whether the image took the bytes.
bool Ordnerabbild_schreiben(const std::string& pfad, const std::string& bytes, bool& gut);
