# The units of the unity build (see cmake/Unity.cmake): each UNIT's files are compiled as one. Before a
# file joins a unit, or gains a file-scope name (a helper in its anonymous namespace, a constant, a
# `using` line), check that no other file of the unit has that name; else leave the file out of its
# unit, which only costs build time.

# common/core/
dovrin_units(dovrin_core
    UNIT numbers.cpp genderletters.cpp levels.cpp paths.cpp dates.cpp textorder.cpp filewrite.cpp
)
# common/core/tests/
dovrin_units(core_tests
    UNIT numbers_test.cpp paths_test.cpp core_test.cpp textorder_test.cpp filewrite_test.cpp
)
# common/db/
dovrin_units(dovrin_db
    UNIT database.cpp recordset.cpp rowreader.cpp keys.cpp fields.cpp writes.cpp tablerewrite.cpp
        initialiser.cpp
    UNIT meetingfile.cpp dataversion.cpp filecopy.cpp backuptarget.cpp readtransaction.cpp
        stores/tablerows.cpp stores/entrystore.cpp stores/teamstore.cpp
    UNIT stores/programmestore.cpp stores/recordstore.cpp stores/historystore.cpp stores/officialsstore.cpp
        stores/megastore.cpp schema/schema.cpp schema/meeting.cpp schema/officials.cpp
    UNIT schema/history.cpp schema/programs.cpp schema/mega.cpp schema/options.cpp schema/paths.cpp
        schema/sticker.cpp schema/cataloguecontent.cpp schema/owner.cpp
)
# common/db/tests/
dovrin_units(db_tests
    UNIT recordset_test.cpp files_test.cpp concurrency_test.cpp backup_test.cpp tablerows_test.cpp
)
# common/docs/
dovrin_units(dovrin_docs
    UNIT units.cpp fonts.cpp table.cpp tablefit.cpp document.cpp printcontrol.cpp render.cpp rtf.cpp
)
# common/docs/tests/
dovrin_units(docs_tests
    UNIT table_test.cpp tablefit_test.cpp layout_test.cpp files_test.cpp
)
# common/meet/
dovrin_units(dovrin_meet
    UNIT meetsettings.cpp meetlists.cpp catalogue.cpp events.cpp recordtext.cpp sheetevents.cpp
        stickerlayout.cpp stickersheet.cpp
    UNIT meetingsummary.cpp teamworkbook.cpp entryrow.cpp meetdata.cpp groupcaption.cpp teamrow.cpp
)
# common/meet/tests/
dovrin_units(meet_tests
    UNIT meetsettings_test.cpp folderpaths_test.cpp recordtext_test.cpp stickerlayout_test.cpp
        stickersheet_test.cpp
)
# common/points/
dovrin_units(dovrin_points
    UNIT formula.cpp performancetext.cpp valuetext.cpp performancereader.cpp coefficient.cpp
)
# common/points/tests/
dovrin_units(points_tests
    UNIT formula_test.cpp performancetext_test.cpp performancereader_test.cpp catalogue_test.cpp
)
# common/sheets/
dovrin_units(dovrin_sheets
    UNIT writer.cpp reader.cpp biff.cpp drawcard.cpp
)
# common/sheets/tests/
dovrin_units(sheets_tests
    UNIT writer_test.cpp reader_test.cpp
)
# common/testing/
dovrin_units(dovrin_testing
    UNIT fixtures.cpp meetingbuilder.cpp meetingfolder.cpp
)
# common/ui/
dovrin_units(dovrin_ui
    UNIT bilingualform.cpp conflictquestion.cpp grid.cpp messages.cpp moduleapp.cpp unsavedwork.cpp
        documentopener.cpp savedocument.cpp
    UNIT mailoutcome.cpp workbooklists.cpp stickerlayoutpanel.cpp formtexts.cpp captions.cpp boldtext.cpp
        columnfit.cpp firstpaint.cpp
    UNIT windowfit.cpp namedwidgets.cpp commands.cpp guardedwrite.cpp backuprefusal.cpp gridmarks.cpp
        tabkeys.cpp formkeys.cpp
    UNIT gridaccessible.cpp savefocus.cpp numberbox.cpp
)
# common/ui/preview/
dovrin_units(dovrin_preview
    UNIT previewform.cpp printdialogtexts.cpp pageview.cpp
)
# common/ui/tests/
dovrin_units(ui_tests
    UNIT grid_test.cpp formpattern_test.cpp conflictquestion_test.cpp describe_test.cpp layoutrules_test.cpp
        captions_test.cpp
    UNIT mailoutcome_test.cpp formkeys_test.cpp panelkeys_test.cpp
)
# crosscountry/domain/
dovrin_units(crosscountry_domain
    UNIT racefile.cpp raceclocks.cpp racemaintenance.cpp athletesort.cpp linkdata.cpp results.cpp
        timeslist.cpp athletelist.cpp
    UNIT stickers.cpp workbookimport.cpp
)
# crosscountry/tests/
dovrin_units(crosscountry_domain_tests
    UNIT racefile_test.cpp raceclocks_test.cpp racemaintenance_test.cpp linkdata_test.cpp timeslist_test.cpp
        athletelist_test.cpp
    UNIT stickers_test.cpp workbookimport_test.cpp
)
# crosscountry/tests/
dovrin_units(crosscountry_ui_tests
    UNIT form_test.cpp formkeys_test.cpp maintenanceform_test.cpp stickerpanel_test.cpp linktab_test.cpp
        reportstab_test.cpp
)
# crosscountry/ui/
dovrin_units(crosscountry_ui
    UNIT raceform.cpp racecontroltab.cpp raceathletestab.cpp racetimetab.cpp linktab.cpp
        racemaintenanceform.cpp backupframe.cpp genderlist.cpp
    UNIT athletesortform.cpp stickerpanel.cpp reportstab.cpp racedocument.cpp teamimportpanel.cpp
)
# entries/domain/
dovrin_units(entries_domain
    UNIT fields.cpp eventtext.cpp entryrows.cpp entrylines.cpp entrywrite.cpp teams.cpp relays.cpp
        athletes.cpp
    UNIT moving.cpp combining.cpp combinedevent.cpp handicap.cpp drawstore.cpp draw.cpp drawsummary.cpp
        drawcards.cpp
    UNIT workbook.cpp workbookimport.cpp workbookexport.cpp workbookfile.cpp teamlist.cpp teamlistdoc.cpp
        stickers.cpp analysis.cpp
)
# entries/tests/
dovrin_units(entries_domain_tests
    UNIT fixture.cpp opener_test.cpp teams_test.cpp entries_test.cpp moving_test.cpp tables_test.cpp
    UNIT teamlist_test.cpp teamlistdoc_test.cpp stickers_test.cpp analysis_test.cpp draw_test.cpp
        drawcards_test.cpp
    UNIT officialcards_test.cpp workbook_test.cpp workbookimport_test.cpp workbookexport_test.cpp
        workbookfile_test.cpp documentfit_test.cpp
)
# entries/tests/
dovrin_units(entries_ui_tests
    UNIT fixture.cpp form_test.cpp analysis_form_test.cpp drawtab_test.cpp importtab_test.cpp
        lists_form_test.cpp
)
# entries/ui/
dovrin_units(entries_ui
    UNIT entrygrid.cpp entriesform.cpp teamstab.cpp athletestab.cpp athletemoves.cpp floatingframe.cpp
        genderletterdelegate.cpp analysistab.cpp
    UNIT drawtab.cpp drawtabdocuments.cpp drawcardoptions.cpp workprogress.cpp documentedit.cpp
        teamsdialog.cpp teamlistframe.cpp generalmailframe.cpp
)
# launcher/domain/
dovrin_units(launcher_domain
    UNIT owner.cpp programlist.cpp activedata.cpp modulestart.cpp datasets.cpp carriedtables.cpp backup.cpp
        restore.cpp
)
# launcher/tests/
dovrin_units(launcher_domain_tests
    UNIT support.cpp datasets_test.cpp
)
# launcher/tests/
dovrin_units(launcher_ui_tests
    UNIT support.cpp formsupport.cpp forms_test.cpp
)
# launcher/ui/
dovrin_units(launcher_ui
    UNIT look.cpp browser.cpp datasetframe.cpp owndataframe.cpp helpwindow.cpp mainform.cpp splashform.cpp
)
# meeting/domain/
dovrin_units(meeting_domain
    UNIT gridorder.cpp performance.cpp timingfile.cpp meetdata.cpp capture.cpp resultsheet.cpp excelcard.cpp
        nextround.cpp
    UNIT standings.cpp records.cpp
)
# meeting/tests/
dovrin_units(meeting_domain_tests
    UNIT fixture.cpp performance_test.cpp capture_test.cpp attempts_test.cpp resultsheet_test.cpp
        excelcard_test.cpp
    UNIT standings_test.cpp records_test.cpp drawsheet_test.cpp catalogue_test.cpp
)
# meeting/tests/
dovrin_units(meeting_ui_tests
    UNIT fixture.cpp form_test.cpp formkeys_test.cpp
)
# meeting/ui/
dovrin_units(meeting_ui
    UNIT meetingform.cpp itemlistpage.cpp capturepage.cpp timingpanel.cpp addpanel.cpp workfocus.cpp
        helpform.cpp attemptspanel.cpp
    UNIT excelpanel.cpp roundpages.cpp recordspage.cpp
)
# programme/domain/
dovrin_units(programme_domain
    UNIT catalogue.cpp programmedata.cpp programmegrid.cpp programmesave.cpp generator.cpp recordsets.cpp
        records.cpp analysis.cpp
    UNIT documentdata.cpp recordcells.cpp standardprogramme.cpp exchange.cpp
)
# programme/tests/
dovrin_units(programme_domain_tests
    UNIT fixture.cpp grid_test.cpp generator_test.cpp analysis_test.cpp standardprogramme_test.cpp
        programmedocs_test.cpp
)
# programme/tests/
dovrin_units(programme_ui_tests
    UNIT fixture.cpp form_test.cpp formkeys_test.cpp exchangetab_test.cpp
)
# programme/ui/
dovrin_units(programme_ui
    UNIT programmeform.cpp pageparts.cpp compiletab.cpp compileframes.cpp recordbox.cpp recordstab.cpp
        generatortab.cpp printtab.cpp
    UNIT analysistab.cpp exchangetab.cpp
)
# reports/domain/
dovrin_units(reports_domain
    UNIT numbertext.cpp reportdata.cpp programmelist.cpp repairs.cpp mega.cpp catalogue.cpp eventgroups.cpp
        pageoptions.cpp
    UNIT slotrules.cpp reportrun.cpp participation.cpp ranking.cpp victor.cpp bestperformances.cpp
        multievent.cpp megaeditor.cpp
    UNIT megascores.cpp megareport.cpp reprints.cpp eventstatistics.cpp teamreport.cpp medalstandings.cpp
)
# reports/tests/
dovrin_units(reports_domain_tests
    UNIT fixture.cpp catalogue_test.cpp data_test.cpp run_test.cpp participation_test.cpp victor_test.cpp
    UNIT bestperformances_test.cpp multievent_test.cpp megaeditor_test.cpp megascores_test.cpp
        reprint_test.cpp statistics_test.cpp
    UNIT teamstandings_test.cpp teamreport_test.cpp medalstandings_test.cpp documentfit_test.cpp
)
# reports/tests/
dovrin_units(reports_ui_tests
    UNIT fixture.cpp form_test.cpp
)
# reports/ui/
dovrin_units(reports_ui
    UNIT reportsform.cpp reportspages.cpp megaeditorpage.cpp megagrids.cpp optionfields.cpp
)
# setup/domain/
dovrin_units(setup_domain
    UNIT meetingdata.cpp settingspage.cpp pathoptions.cpp officesearch.cpp
)
# setup/tests/
dovrin_units(setup_domain_tests
    UNIT settings_test.cpp paths_test.cpp
)
# setup/ui/
dovrin_units(setup_ui
    UNIT controlpage.cpp pathspage.cpp helpform.cpp settingsform.cpp widgets.cpp
)
# tables/domain/
dovrin_units(tables_domain
    UNIT pointstable.cpp meetdata.cpp tablerows.cpp calculator.cpp tabledocuments.cpp
)
# tables/tests/
dovrin_units(tables_domain_tests
    UNIT pointstable_test.cpp tablerows_test.cpp calculator_test.cpp tabledocuments_test.cpp
)
# tables/tests/
dovrin_units(tables_ui_tests
    UNIT mainform_test.cpp cataloguegrid_test.cpp
)
# tables/ui/
dovrin_units(tables_ui
    UNIT cataloguegrid.cpp tablepage.cpp printlistpage.cpp mainform.cpp
)
# utilities/domain/
dovrin_units(utilities_domain
    UNIT utilitydata.cpp datatest.cpp ageadjust.cpp combine.cpp split.cpp listingdoc.cpp history.cpp
        historyimport.cpp
    UNIT officials.cpp historyreport.cpp teamselect.cpp teamworkbook.cpp teammail.cpp
)
# utilities/tests/
dovrin_units(utilities_domain_tests
    UNIT fixture.cpp opener_test.cpp datatest_test.cpp ageadjust_test.cpp combine_test.cpp split_test.cpp
    UNIT history_test.cpp historyreport_test.cpp teamselect_test.cpp teamdocs_test.cpp teamworkbook_test.cpp
        teammail_test.cpp
)
# utilities/tests/
dovrin_units(utilities_ui_tests
    UNIT fixture.cpp form_test.cpp historypage_test.cpp teamselectpage_test.cpp teammailpanel_test.cpp
        meetingchooser_test.cpp
    UNIT splitpage_test.cpp combinepage_test.cpp
)
# utilities/ui/
dovrin_units(utilities_ui
    UNIT utilitiesform.cpp officialspage.cpp historypage.cpp historyathletestab.cpp historyimporttab.cpp
        historyreporttab.cpp teamselectpage.cpp helpform.cpp
    UNIT teammailpanel.cpp meetingchooser.cpp combinepage.cpp transferpage.cpp
)
# crosscountry/bench/
dovrin_units(bench_crosscountry
    UNIT bench_crosscountry.cpp bench_results.cpp
)
# entries/bench/
dovrin_units(bench_draws
    UNIT benchdata.cpp bench_draws.cpp
)
dovrin_units(bench_entries
    UNIT benchdata.cpp bench_entries.cpp bench_analysis.cpp bench_workbook.cpp bench_teamlist.cpp
)
