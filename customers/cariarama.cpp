/*
 * Implements the customer search panel. It owns the list dataset (an editable Query or a
 * ReadOnlyQuery, as the constructor chooses), a search box, a group of six modes and a read-only
 * grid over the list. An event filter on the box empties it on a click and calls search() on
 * Enter. search() builds the statement for the chosen mode, binds a LIKE pattern made from the
 * box's text and reopens the list. open() loads the first 100 rows with no filter, and
 * currentCustomerId() reads the id of the list's current row.
 */
#include "customers/cariarama.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>

#include "frame/window.h"

using namespace frame;

namespace {

const char *const kInitialStatement = "select * from tarvcustomers LIMIT 0,100;";

// The column each search mode looks in; the statement names only these.
const char *const kModeColumns[6] = {nullptr, "adi", "soyadi", "unvani", "tcno", "verginumarasi"};


bool validMode(int mode) { return mode >= 1 && mode <= 5; }

} // namespace

Cariarama::Cariarama(QWidget *parent, Connection *connection, Qt::Orientation modes, const QString &listName,
                     ListKind kind)
    : QWidget(parent) {
  setObjectName(QStringLiteral("cariarama"));
  if (kind == ListKind::Query)
    list = new Query(this, connection, listName);
  else
    list = new ReadOnlyQuery(this, connection, listName);

  searchBox = new QLineEdit(this);
  searchBox->setObjectName(QStringLiteral("searchBox"));
  // The prompt text lasts only until the first click, which the event filter turns into emptying
  // the box.
  searchBox->setText(QStringLiteral("Ara..."));
  searchBox->installEventFilter(this);

  searchModes = new RadioGroup(this, QStringLiteral("searchModes"), QStringLiteral("Arama türü"));
  searchModes->setItems({QStringLiteral("Filtre yok"), QStringLiteral("Adına Göre"), QStringLiteral("Soyadına Göre"),
                         QStringLiteral("Ünvana Göre"), QStringLiteral("TC Kimlik"), QStringLiteral("Vergi No")});
  // Horizontal puts all six modes in one row of six columns; vertical gives a single column.
  searchModes->setColumns(modes == Qt::Horizontal ? searchModes->count() : 1);
  searchModes->setItemIndex(0);

  customerGrid = new DBGrid(this, QStringLiteral("customerGrid"));
  customerGrid->setDataSet(list);
  customerGrid->setColumns({
      GridColumn(QStringLiteral("adi"), QStringLiteral("Adı")),
      GridColumn(QStringLiteral("soyadi"), QStringLiteral("Soyadı")),
      GridColumn(QStringLiteral("unvani"), QStringLiteral("Ünvanı")),
      GridColumn(QStringLiteral("musteritipi"), QStringLiteral("Müşteri Türü")),
      GridColumn(QStringLiteral("tcno"), QStringLiteral("TC Kimlik No")),
      GridColumn(QStringLiteral("vergidairesi"), QStringLiteral("Vergi Dairesi")),
      GridColumn(QStringLiteral("verginumarasi"), QStringLiteral("Vergi Numarası")),
  });
  customerGrid->setReadOnly(true);
  customerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  customerGrid->horizontalHeader()->setSectionsMovable(true);
  customerGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // The chosen row stays marked while the focus is elsewhere.
  QPalette p = customerGrid->palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
  customerGrid->setPalette(p);

  // Horizontal places the controls above the grid; vertical places them to the grid's left.
  auto *lay = new QBoxLayout(modes == Qt::Horizontal ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto *controls = new QBoxLayout(modes == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  controls->addWidget(searchBox, 0, modes == Qt::Horizontal ? Qt::AlignVCenter : Qt::Alignment());
  controls->addWidget(searchModes, 1);
  if (modes == Qt::Vertical)
    controls->addStretch();
  else
    searchBox->setMinimumWidth(180);
  lay->addLayout(controls);
  lay->addWidget(customerGrid, 1);
}

QString Cariarama::statement(int mode) {
  if (!validMode(mode))
    return QString::fromLatin1(kInitialStatement);
  // For example, mode 2 gives "select * from tarvcustomers where soyadi like ? LIMIT 0,100". The
  // column comes from the fixed table, and only the user's text is bound.
  return QStringLiteral("select * from tarvcustomers where %1 like ? LIMIT 0,100")
      .arg(QLatin1String(kModeColumns[mode]));
}

QString Cariarama::pattern(const QString &text) {
  // The server reads a backslash in a LIKE pattern as an escape; doubled, it stands for itself.
  QString t = text;
  // For example, the text a\b becomes a\\b and the pattern %a\\b%, which matches any value
  // containing a\b.
  t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  return QLatin1Char('%') + t + QLatin1Char('%');
}

void Cariarama::open() {
  list->close();
  // Always the unfiltered statement, whatever mode is selected.
  list->setSql(statement(0));
  list->open();
}

void Cariarama::search() {
  const int mode = searchModes->itemIndex();
  // Leaving the current customer saves a row being typed, in the list and in the tables that
  // follow it, as moving to another row does; a refused save stops the search.
  if (list->active())
    list->first();
  list->close();
  list->setSql(statement(mode));
  // Mode 0 binds nothing, because its statement has no placeholder.
  if (validMode(mode))
    list->setParams({pattern(searchBox->text())});
  list->open();
  // Emitted only after open succeeds; if open throws, the signal is not sent.
  Q_EMIT searched();
}

qint64 Cariarama::currentCustomerId() const {
  // The id column check covers a list whose statement has no id; this case, like every other one
  // here, gives 0.
  if (!list->active() || list->isEmpty() || list->recNo() < 0 || list->fieldIndex(QStringLiteral("id")) < 0)
    return 0;
  return list->fieldByName(QStringLiteral("id")).asLargeInt();
}

void Cariarama::clearSearchBox() { searchBox->clear(); }

bool Cariarama::searchOnEnter(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return false;
  // Guarded so that a database error is reported instead of propagating out of the key handler.
  guarded([this] { search(); });
  return true;
}

bool Cariarama::eventFilter(QObject *watched, QEvent *event) {
  if (watched == searchBox) {
    if (event->type() == QEvent::MouseButtonPress) {
      clearSearchBox();
    } else if (event->type() == QEvent::KeyPress) {
      // Taken here, Enter never reaches the window, whose default button it would press.
      auto *ke = static_cast<QKeyEvent *>(event);
      if (searchOnEnter(ke->key()))
        return true;
    }
  }
  // A click is not consumed: after the box is emptied, the click still reaches the line edit.
  // Other keys and every event of other objects also go on to the base filter.
  return QWidget::eventFilter(watched, event);
}
