#pragma once

#include "common/docs/document.h"

#include <QWidget>

#include <memory>

namespace dovrin::ui {

/// One page of a document on screen, as paper on a grey desk, at a zoom factor
/// (1 = the page's real size at the screen's dots per inch).
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    void display(std::shared_ptr<const docs::Document> document, int page, double zoom);
    /// Pixels per twip at a zoom factor.
    double scale(double zoom) const;
    static constexpr int Margin = 12;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<const docs::Document> m_document;
    int m_page = -1;
    double m_zoom = 1;
};

} // namespace dovrin::ui
