#pragma once
// TListBox, the zone list with its find field: every catalogue zone by its display
// name, narrowed to the zones and places that match what the user types.

#include "search/zone_finder.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <memory>
#include <optional>
#include <mutex>
#include <thread>
#include <vector>

class QLabel;

// The zone list. Its find field lies over its top rows, as the list's sibling, and
// comes and goes with the list. Its rows stand for catalogue zones: with the find
// field empty, row i is catalogue zone i, as it always was; narrowed, each row
// carries the catalogue index it binds. A double-click anywhere in it, on a row or below the last one, is
// one event for the window, and so is Return. While it is shown, Esc (once the field
// is empty) or a press anywhere else in its window dismisses it (the press does
// nothing more). A hidden list takes no key.
class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);
    ~TListBox() override;

    // The catalogue index of the selected row, -1 when none is selected.
    int ItemIndex() const;
    // The place the selected row stands for, when it is more than its entry.
    std::optional<FinderPlace> selectedPlace() const;

    // The catalogue, by index; shows every zone and finds by the zones' own names
    // until a finder that knows places is given.
    void setEntries(std::vector<FinderEntry> entries);
    void setFinder(std::shared_ptr<const ZoneFinder> finder);
    const ZoneFinder *finder() const { return m_finder.get(); }
    // Builds the finder that knows places on a thread of its own; it takes over when
    // ready. Started once the window is up, so that it costs the start nothing.
    void buildFinderInBackground(const FinderOptions &options);
    // Waits for a background build to end (tests, Return, and the list's end).
    void waitForFinder();
    // Whether the finder in use knows places, and whether one is being built.
    bool knowsPlaces() const;
    bool building() const;
    // Back to the entries' own names, the places' index let go (a build under way is
    // dropped when it ends); the list does this when it goes.
    void forgetPlaces();

    // Ready to choose for a panel: the field empty, every zone listed, `catalogIndex`
    // selected and in view (none when -1), and the list named for the panel.
    void prepareFor(int catalogIndex, int panelNumber);
    // What the field holds; setting it narrows the list as typing would.
    QString findText() const;
    void setFindText(const QString &text);
    QLineEdit *findField() const { return m_field; }
    // Shown inside the field when nothing matches.
    QLabel *noMatchLabel() const { return m_noMatch; }
    // The list or its field, or a widget inside either.
    bool holds(const QWidget *widget) const;

    // Drawn `scale` times its first size (the field's height and the rows').
    void setScale(double scale);

signals:
    void dblClick();
    void dismissed();
    void finderReady();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Every text of the list and its field in the user's language, for the panel it
    // is open for (again after a change of language).
    void RetranslateTexts();
    void describeMatches();
    static QString didYouMean(const QString &name);
    // Return, Esc, arrows and typing, wherever in the list the focus is; true when
    // the key was the list's.
    bool handleKey(QKeyEvent *event);
    void narrow();
    void showRows(const std::vector<FinderRow> &rows);
    void selectCatalogIndex(int catalogIndex);
    void layoutField();
    void keepColoursReadable();
    // Takes over the finder a background build left, if any.
    void adoptBuiltFinder();
    // Where a background build leaves its finder for the list's thread.
    struct Handover {
        std::mutex mutex;
        std::shared_ptr<const ZoneFinder> built;
    };

    // The field, and whether it is still there: a QPointer of the field's own type
    // would cast a field in its destructor, already no QLineEdit, to one.
    QLineEdit *m_field = nullptr;
    QPointer<QWidget> m_fieldAlive;
    QLabel *m_noMatch = nullptr;
    std::vector<FinderEntry> m_entries;
    std::shared_ptr<const ZoneFinder> m_finder;
    std::shared_ptr<const ZoneFinder> m_entriesFinder; // the entries' own names only
    bool m_inFlight = false;      // a build is under way
    bool m_dropOnArrival = false; // ... for a list now gone
    std::shared_ptr<Handover> m_handover = std::make_shared<Handover>();
    std::thread m_builder;
    int m_openedOn = -1;
    int m_panelNumber = 0; // the panel the list is open for, 1 to 4; 0 before the first
    double m_scale = 1.0;
    bool m_applyingColours = false;
};
