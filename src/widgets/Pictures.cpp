// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Pictures.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QXmlStreamReader>
#include <QtMath>
#include <vector>

#include "widgets/Resources.h"

namespace {

// ---- Path data ---------------------------------------------------------------------------

// One arc segment of at most a quarter turn as a cubic curve, on the unit circle around
// (xc, yc) mapped by the radii and the rotation.
void arcSegment(QPainterPath& path, qreal xc, qreal yc, qreal th0, qreal th1, qreal rx, qreal ry,
                qreal rotation) {
    const qreal sinTh = qSin(qDegreesToRadians(rotation));
    const qreal cosTh = qCos(qDegreesToRadians(rotation));
    const qreal a00 = cosTh * rx;
    const qreal a01 = -sinTh * ry;
    const qreal a10 = sinTh * rx;
    const qreal a11 = cosTh * ry;
    const qreal thHalf = 0.5 * (th1 - th0);
    const qreal t = (8.0 / 3.0) * qSin(thHalf * 0.5) * qSin(thHalf * 0.5) / qSin(thHalf);
    const qreal x1 = xc + qCos(th0) - t * qSin(th0);
    const qreal y1 = yc + qSin(th0) + t * qCos(th0);
    const qreal x3 = xc + qCos(th1);
    const qreal y3 = yc + qSin(th1);
    const qreal x2 = x3 + t * qSin(th1);
    const qreal y2 = y3 - t * qCos(th1);
    path.cubicTo(a00 * x1 + a01 * y1, a10 * x1 + a11 * y1, a00 * x2 + a01 * y2, a10 * x2 + a11 * y2,
                 a00 * x3 + a01 * y3, a10 * x3 + a11 * y3);
}

// The elliptical arc from the current point to (x, y), as SVG defines it.
void arcTo(QPainterPath& path, qreal rx, qreal ry, qreal rotation, bool largeArc, bool sweep,
           qreal x, qreal y) {
    const QPointF from = path.currentPosition();
    rx = qAbs(rx);
    ry = qAbs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(x, y);
        return;
    }
    const qreal sinTh = qSin(qDegreesToRadians(rotation));
    const qreal cosTh = qCos(qDegreesToRadians(rotation));
    const qreal dx = (from.x() - x) / 2.0;
    const qreal dy = (from.y() - y) / 2.0;
    const qreal dx1 = cosTh * dx + sinTh * dy;
    const qreal dy1 = -sinTh * dx + cosTh * dy;
    // Radii too small for the two points grow as needed.
    const qreal check = dx1 * dx1 / (rx * rx) + dy1 * dy1 / (ry * ry);
    if (check > 1) {
        rx *= qSqrt(check);
        ry *= qSqrt(check);
    }
    const qreal a00 = cosTh / rx;
    const qreal a01 = sinTh / rx;
    const qreal a10 = -sinTh / ry;
    const qreal a11 = cosTh / ry;
    const qreal x0 = a00 * from.x() + a01 * from.y();
    const qreal y0 = a10 * from.x() + a11 * from.y();
    const qreal x1 = a00 * x + a01 * y;
    const qreal y1 = a10 * x + a11 * y;
    const qreal d = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
    if (d == 0) {
        return;
    }
    qreal factor = qSqrt(qMax(1.0 / d - 0.25, 0.0));
    if (sweep == largeArc) {
        factor = -factor;
    }
    const qreal xc = 0.5 * (x0 + x1) - factor * (y1 - y0);
    const qreal yc = 0.5 * (y0 + y1) + factor * (x1 - x0);
    const qreal th0 = qAtan2(y0 - yc, x0 - xc);
    const qreal th1 = qAtan2(y1 - yc, x1 - xc);
    qreal arc = th1 - th0;
    if (arc < 0 && sweep) {
        arc += 2 * M_PI;
    } else if (arc > 0 && !sweep) {
        arc -= 2 * M_PI;
    }
    const int segments = qCeil(qAbs(arc / (M_PI * 0.5 + 0.001)));
    for (int i = 0; i < segments; ++i) {
        arcSegment(path, xc, yc, th0 + i * arc / segments, th0 + (i + 1) * arc / segments, rx, ry,
                   rotation);
    }
}

// Reads the numbers and commands of path data one by one.
class PathData {
public:
    explicit PathData(QStringView text) : text_(text) {}

    void skipSeparators() {
        while (pos_ < text_.size() && (text_[pos_].isSpace() || text_[pos_] == u',')) {
            ++pos_;
        }
    }
    bool atEnd() {
        skipSeparators();
        return pos_ >= text_.size();
    }
    // A command letter, or a null character when a number comes next.
    QChar command() {
        skipSeparators();
        if (pos_ < text_.size() && text_[pos_].isLetter() && text_[pos_] != u'e' &&
            text_[pos_] != u'E') {
            return text_[pos_++];
        }
        return QChar();
    }
    bool numberNext() {
        skipSeparators();
        if (pos_ >= text_.size()) {
            return false;
        }
        const QChar c = text_[pos_];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    qreal number() {
        skipSeparators();
        const qsizetype start = pos_;
        if (pos_ < text_.size() && (text_[pos_] == u'-' || text_[pos_] == u'+')) {
            ++pos_;
        }
        bool dot = false;
        while (pos_ < text_.size() && (text_[pos_].isDigit() || (text_[pos_] == u'.' && !dot))) {
            dot = dot || text_[pos_] == u'.';
            ++pos_;
        }
        if (pos_ < text_.size() && (text_[pos_] == u'e' || text_[pos_] == u'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == u'-' || text_[pos_] == u'+')) {
                ++pos_;
            }
            while (pos_ < text_.size() && text_[pos_].isDigit()) {
                ++pos_;
            }
        }
        return text_.mid(start, pos_ - start).toDouble();
    }
    // An arc's flag: a single 0 or 1, with or without a separator after it.
    bool flag() {
        skipSeparators();
        return pos_ < text_.size() && text_[pos_++] == u'1';
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

QPainterPath parsePath(QStringView d) {
    QPainterPath path;
    PathData data(d);
    QChar command;
    QPointF start;
    while (!data.atEnd()) {
        const QChar next = data.command();
        if (!next.isNull()) {
            command = next;
        } else if (command.isNull() || !data.numberNext()) {
            break;  // numbers without a command, or something that is neither
        }
        const bool relative = command.isLower();
        const QPointF at = path.currentPosition();
        const QPointF base = relative ? at : QPointF();
        auto point = [&] {
            const qreal x = data.number();
            const qreal y = data.number();
            return base + QPointF(x, y);
        };
        switch (command.toUpper().unicode()) {
            case u'M':
                start = point();
                path.moveTo(start);
                // Further pairs after a move are lines.
                command = relative ? u'l' : u'L';
                break;
            case u'L':
                path.lineTo(point());
                break;
            case u'H':
                path.lineTo(data.number() + (relative ? at.x() : 0), at.y());
                break;
            case u'V':
                path.lineTo(at.x(), data.number() + (relative ? at.y() : 0));
                break;
            case u'C': {
                const QPointF c1 = point();
                const QPointF c2 = point();
                path.cubicTo(c1, c2, point());
                break;
            }
            case u'Q': {
                const QPointF c = point();
                path.quadTo(c, point());
                break;
            }
            case u'A': {
                const qreal rx = data.number();
                const qreal ry = data.number();
                const qreal rotation = data.number();
                const bool largeArc = data.flag();
                const bool sweep = data.flag();
                const QPointF to = point();
                arcTo(path, rx, ry, rotation, largeArc, sweep, to.x(), to.y());
                break;
            }
            case u'Z':
                path.closeSubpath();
                path.moveTo(start);
                command = QChar();  // no numbers follow
                break;
            default:
                return path;  // a command these pictures do not use
        }
    }
    return path;
}

// ---- Styles ------------------------------------------------------------------------------

qreal numberOf(QStringView text, qreal whenMissing = 0) {
    if (text.isEmpty()) {
        return whenMissing;
    }
    if (text.endsWith(u'%')) {
        return text.chopped(1).toDouble() / 100.0;
    }
    return text.toDouble();
}

// What a shape inherits from its groups.
struct Style {
    QString fill = QStringLiteral("black");
    QString stroke = QStringLiteral("none");
    qreal strokeWidth = 1;
    Qt::PenJoinStyle join = Qt::SvgMiterJoin;
    Qt::PenCapStyle cap = Qt::FlatCap;
    qreal miterLimit = 4;
    Qt::FillRule fillRule = Qt::WindingFill;
};

void applyAttributes(Style& style, const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.name();
        const QStringView value = attribute.value();
        if (name == u"fill") {
            style.fill = value.toString();
        } else if (name == u"stroke") {
            style.stroke = value.toString();
        } else if (name == u"stroke-width") {
            style.strokeWidth = numberOf(value, 1);
        } else if (name == u"stroke-linejoin") {
            style.join = value == u"round"   ? Qt::RoundJoin
                         : value == u"bevel" ? Qt::BevelJoin
                                             : Qt::SvgMiterJoin;
        } else if (name == u"stroke-linecap") {
            style.cap = value == u"round"    ? Qt::RoundCap
                        : value == u"square" ? Qt::SquareCap
                                             : Qt::FlatCap;
        } else if (name == u"stroke-miterlimit") {
            style.miterLimit = numberOf(value, 4);
        } else if (name == u"fill-rule") {
            style.fillRule = value == u"evenodd" ? Qt::OddEvenFill : Qt::WindingFill;
        }
    }
}

}  // namespace

// ---- Reading -----------------------------------------------------------------------------

class PictureReader {
public:
    static Picture read(const QByteArray& svg) {
        PictureReader reader;
        reader.parse(svg);
        return reader.picture_;
    }

private:
    QBrush brushFor(const QString& paint) const {
        if (paint.isEmpty() || paint == u"none") {
            return Qt::NoBrush;
        }
        if (paint.startsWith(u"url(#")) {
            const QString id = paint.mid(5).chopped(1);
            const auto found = gradients_.constFind(id);
            return found == gradients_.cend() ? QBrush(Qt::NoBrush) : QBrush(*found);
        }
        const QColor colour = QColor::fromString(paint);
        return colour.isValid() ? QBrush(colour) : QBrush(Qt::NoBrush);
    }

    void addShape(Picture::Shape shape, const Style& style) {
        shape.brush = brushFor(style.fill);
        const QBrush strokeBrush = brushFor(style.stroke);
        if (strokeBrush.style() == Qt::NoBrush || style.strokeWidth <= 0) {
            shape.pen = Qt::NoPen;
        } else {
            shape.pen = QPen(strokeBrush, style.strokeWidth, Qt::SolidLine, style.cap, style.join);
            shape.pen.setMiterLimit(style.miterLimit);
        }
        shape.path.setFillRule(style.fillRule);
        picture_.shapes_.append(shape);
    }

    void parse(const QByteArray& svg) {
        QXmlStreamReader xml(svg);
        std::vector<Style> styles{Style{}};
        QLinearGradient* gradient = nullptr;
        QGradientStops stops;
        QString gradientId;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                const QStringView name = xml.name();
                if (name == u"g" || name == u"svg") {
                    styles.pop_back();
                } else if (name == u"linearGradient" && gradient) {
                    gradient->setStops(stops);
                    gradients_.insert(gradientId, *gradient);
                    delete gradient;
                    gradient = nullptr;
                }
                continue;
            }
            if (token != QXmlStreamReader::StartElement) {
                continue;
            }
            const QStringView name = xml.name();
            const QXmlStreamAttributes attributes = xml.attributes();
            auto value = [&attributes](const char* key) {
                return attributes.value(QLatin1String(key));
            };
            Style style = styles.back();
            applyAttributes(style, attributes);
            if (name == u"svg") {
                picture_.size_ =
                    QSize(qRound(numberOf(value("width"))), qRound(numberOf(value("height"))));
                const QList<QStringView> box = value("viewBox").split(u' ', Qt::SkipEmptyParts);
                picture_.viewBox_ = box.size() == 4 ? QRectF(box[0].toDouble(), box[1].toDouble(),
                                                             box[2].toDouble(), box[3].toDouble())
                                                    : QRectF(QPointF(), picture_.size_);
                styles.push_back(style);
            } else if (name == u"g") {
                styles.push_back(style);
            } else if (name == u"linearGradient") {
                delete gradient;
                gradient = new QLinearGradient(numberOf(value("x1"), 0), numberOf(value("y1"), 0),
                                               numberOf(value("x2"), 1), numberOf(value("y2"), 0));
                // In the shape's own box, as the gradient units of SVG are by default.
                gradient->setCoordinateMode(QGradient::ObjectMode);
                gradientId = value("id").toString();
                stops.clear();
            } else if (name == u"stop" && gradient) {
                QColor colour = QColor::fromString(value("stop-color"));
                if (!colour.isValid()) {
                    colour = Qt::black;
                }
                colour.setAlphaF(float(numberOf(value("stop-opacity"), 1)));
                stops.append({numberOf(value("offset")), colour});
            } else if (name == u"path") {
                Picture::Shape shape;
                shape.path = parsePath(value("d"));
                addShape(shape, style);
            } else if (name == u"rect") {
                Picture::Shape shape;
                shape.kind = Picture::Shape::RoundedRect;
                shape.box = QRectF(numberOf(value("x")), numberOf(value("y")),
                                   numberOf(value("width")), numberOf(value("height")));
                qreal rx = numberOf(value("rx"), -1);
                qreal ry = numberOf(value("ry"), -1);
                if (rx < 0) {
                    rx = ry;
                }
                if (ry < 0) {
                    ry = rx;
                }
                // Corner radii as whole percent of the half sides, at most the half side, as
                // the toolkit's SVG renderer rounds them.
                const qreal halfWidth = shape.box.width() / 2;
                const qreal halfHeight = shape.box.height() / 2;
                shape.rx = rx > 0 ? int(qMin(rx, halfWidth) * 100 / halfWidth) : 0;
                shape.ry = ry > 0 ? int(qMin(ry, halfHeight) * 100 / halfHeight) : 0;
                addShape(shape, style);
            } else if (name == u"circle" || name == u"ellipse") {
                Picture::Shape shape;
                shape.kind = Picture::Shape::Ellipse;
                const qreal rx = numberOf(name == u"circle" ? value("r") : value("rx"));
                const qreal ry = numberOf(name == u"circle" ? value("r") : value("ry"));
                const QPointF centre(numberOf(value("cx")), numberOf(value("cy")));
                shape.box = QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
                addShape(shape, style);
            }
        }
        delete gradient;
        if (xml.hasError() || picture_.size_.isEmpty()) {
            picture_ = Picture{};
        }
    }

    Picture picture_;
    QHash<QString, QLinearGradient> gradients_;
};

Picture Picture::fromSvg(const QByteArray& svg) {
    return PictureReader::read(svg);
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (isNull() || viewBox_.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal sx = target.width() / viewBox_.width();
    const qreal sy = target.height() / viewBox_.height();
    painter.translate(target.x() - viewBox_.x() * sx, target.y() - viewBox_.y() * sy);
    painter.scale(sx, sy);
    for (const Shape& shape : shapes_) {
        painter.setPen(shape.pen);
        painter.setBrush(shape.brush);
        switch (shape.kind) {
            case Shape::Path:
                painter.drawPath(shape.path);
                break;
            case Shape::Ellipse:
                painter.drawEllipse(shape.box);
                break;
            case Shape::RoundedRect:
                if (shape.rx > 0 || shape.ry > 0) {
                    painter.drawRoundedRect(shape.box, shape.rx, shape.ry, Qt::RelativeSize);
                } else {
                    painter.drawRect(shape.box);
                }
                break;
        }
    }
    painter.restore();
}

// ---- The icon ----------------------------------------------------------------------------

namespace {

class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return picture_->defaultSize().scaled(size, Qt::KeepAspectRatio);
    }

    // As the toolkit's SVG icons do: drawn at the device's pixels, then placed.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize pixels = rect.size();
        if (painter->device()) {
            pixels *= painter->device()->devicePixelRatio();
        }
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty()) {
            return {};
        }
        const quint64 key =
            (quint64(actual.width()) << 32) | (quint64(actual.height()) << 8) | quint64(mode);
        const auto cached = cache_.constFind(key);
        if (cached != cache_.cend()) {
            return *cached;
        }
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            picture_->paint(painter, QRectF(QPointF(), QSizeF(actual)));
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull()) {
                pixmap = generated;
            }
        }
        cache_.insert(key, pixmap);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PictureEngine(picture_); }
    QString key() const override { return QStringLiteral("zofograf-picture"); }

private:
    std::shared_ptr<const Picture> picture_;
    QHash<quint64, QPixmap> cache_;
};

}  // namespace

QIcon pictureIcon(const QString& resource) {
    // Each picture is read once; every icon of it shares the shapes.
    static QHash<QString, std::shared_ptr<const Picture>> pictures;
    std::shared_ptr<const Picture>& picture = pictures[resource];
    if (!picture) {
        loadResources();
        QFile file(resource);
        picture = std::make_shared<const Picture>(
            Picture::fromSvg(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()));
    }
    if (picture->isNull()) {
        return {};
    }
    return QIcon(new PictureEngine(picture));
}
