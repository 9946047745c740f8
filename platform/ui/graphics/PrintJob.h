#pragma once
// One print job on a printer the caller has set up. A printer that writes a PDF file
// is not left to write it: Qt writes that file in place and drops a failed write
// without a word, so a full disk or a file-size limit cut the earlier file short and
// the job still looked done. The job paints such a document into memory instead and
// saves it whole through TSaveFileStream, so the file is the new document or, when
// the save fails, the earlier one as it was, with EWriteError naming it.
#include <memory>
#include <string>

#include <QPainter>
#include <QRectF>

class QPagedPaintDevice;
class QPrinter;

namespace plat {

class TPrintJob {
public:
    // Takes the printer's page layout, resolution and document name as they are now.
    explicit TPrintJob(QPrinter& printer);
    ~TPrintJob();  // a job not ended writes nothing
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    // False when painting cannot start; the caller says what could not be printed.
    bool Begin();
    QPainter& Painter() { return painter_; }
    // Device pixels per inch.
    int Resolution() const;
    // The page's paint rectangle in device pixels; the painter's origin is its corner.
    QRectF PageRect() const;
    bool NewPage();

    // Ends the painting. A PDF file is then saved: EWriteError (EFCreateError when it
    // cannot even be made) naming the file when it cannot be written whole. False when
    // a printer refused the end of the job.
    bool End();

    // The PDF file the job writes, empty when a printer gets it.
    const std::string& FileName() const { return fileName_; }

private:
    struct Document;

    QPagedPaintDevice& Device();
    const QPagedPaintDevice& Device() const;

    QPrinter& printer_;
    std::unique_ptr<Document> document_;
    std::string fileName_;
    QPainter painter_;
};

}  // namespace plat
