// A PDF document is painted on a QPdfWriter over a memory buffer with the printer's
// layout (its full-page mode included), resolution and names, which is what the
// printer's own PDF engine would have painted; the bytes then go to the file in one
// checked save. A real printer is painted on directly and its end of job checked.
#include "platform/ui/graphics/PrintJob.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/SaveFile.h"

namespace plat {

// ---------------------------------------------------------------------------
// The document in memory

struct TPrintJob::Document {
    explicit Document(const QPrinter& printer) : writer(&buffer)
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setPdfVersion(printer.pdfVersion());
    }
    QBuffer buffer;
    QPdfWriter writer;
};

TPrintJob::TPrintJob(QPrinter& printer) : printer_(printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Named with its folder: a message about it tells where the file was meant to go.
        fileName_ = QFileInfo(printer.outputFileName()).absoluteFilePath().toStdString();
        document_ = std::make_unique<Document>(printer);
    }
}

TPrintJob::~TPrintJob()
{
    if (painter_.isActive())
        painter_.end();
}

QPagedPaintDevice& TPrintJob::Device()
{
    if (document_)
        return document_->writer;
    return printer_;
}

const QPagedPaintDevice& TPrintJob::Device() const
{
    if (document_)
        return document_->writer;
    return printer_;
}

// ---------------------------------------------------------------------------
// Painting

bool TPrintJob::Begin() { return painter_.begin(&Device()); }

int TPrintJob::Resolution() const { return document_ ? document_->writer.resolution() : printer_.resolution(); }

QRectF TPrintJob::PageRect() const { return Device().pageLayout().paintRectPixels(Resolution()); }

bool TPrintJob::NewPage() { return Device().newPage(); }

// ---------------------------------------------------------------------------
// The end of the job

bool TPrintJob::End()
{
    const bool ended = painter_.end();
    if (!document_)
        return ended;
    if (!ended)
        throw EWriteError("Não foi possível gravar o arquivo \"" + fileName_ + "\". O documento não pôde ser concluído.");
    const QByteArray& bytes = document_->buffer.data();
    SaveFile(fileName_, [&](TStream& file) { file.WriteBuffer(bytes.constData(), bytes.size()); });
    return true;
}

}  // namespace plat
